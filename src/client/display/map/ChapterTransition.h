#pragma once

#include "client/display/map/PlayerPortrait.h"
#include "runtime/core/Callback.h"

namespace plumwick {

class Clip;

// The flight that covers the screen while the map changes chapter. It ends when it has lasted two seconds and
// the new page is ready, whichever comes last.
class ChapterTransition : public Owner {
public:
    // Goes on screen at once. `onEnded` is called once, when it has left the screen.
    ChapterTransition(bool showsPlayer, Callback<> onEnded);
    ~ChapterTransition() override;

    // Builds and readies the next flight while the map is up, as its first frame decoded more than a frame's
    // time of pictures at 1536 × 2048. The flight takes it whether or not it is ready by then.
    static void prepare();

    void pageIsReady();

private:
    void endTransition();
    void leaveWhenDue();

    Ref<Clip> m_clip;
    PlayerPortrait m_portrait;
    Callback<> m_onEnded;
    bool m_timeIsUp = false;
    bool m_pageIsReady = false;
};

} // namespace plumwick
