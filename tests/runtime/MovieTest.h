#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/Movie.h"
#include "support/AppTest.h"

namespace plumwick {

// A test that puts a clip on the stage, written out in the test itself.
class MovieTest : public AppTest {
protected:
    // `symbols` is the content of a movie that has a clip named "MAIN".
    static Ref<Clip> show(const std::string& symbols)
    {
        const auto movie = Movie::parse("<movie>" + symbols + "</movie>", "test");
        auto clip = std::static_pointer_cast<Clip>(movie->create("MAIN"));
        app().stage().addChild(clip);
        return clip;
    }
};

} // namespace plumwick
