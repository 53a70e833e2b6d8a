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
