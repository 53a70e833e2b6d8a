#pragma once

#include "runtime/core/Owned.h"

#include <memory>
#include <string_view>
#include <vector>

namespace plumwick {

class DisplayObject;
class Movie;
class Sound;

// The linkage names of a set of loaded movies. Where two define one name, the earlier movie answers.
class ClassDomain {
public:
    void add(std::shared_ptr<const Movie> movie);
    void remove(const Movie& movie);

    // Each gives nothing for a name that no movie defines.
    std::shared_ptr<const Movie> movieDefining(std::string_view name) const;
    Ref<DisplayObject> create(std::string_view name) const;
    std::shared_ptr<const Sound> sound(std::string_view name) const;

private:
    std::vector<std::shared_ptr<const Movie>> m_movies;
};

} // namespace plumwick
