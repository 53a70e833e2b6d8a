#pragma once

#include "runtime/core/Owner.h"

#include <optional>

namespace plumwick {

class Clip;
class Event;

// Scrolls the friend picker's list by a drag that begins on the list or on its thumb. The finger drives the
// thumb, many times faster than it moves itself, and the list follows the thumb.
class ListScroller : public Owner {
public:
    // How much of the list shows, and where the thumb's track ends. It begins where the thumb stands.
    static constexpr double SIZE_CONT_FRIENDS = 450;
    static constexpr double POS_Y_MAX_SCROLLER = 415;

    // The list must be higher than what shows of it, and the clips must outlive the scroller.
    ListScroller(Clip& panel, Clip& list, Clip& thumb);

private:
    void begin();
    void move(const Event& event);
    void scrollBy(int fingerDistance);

    Clip& m_list;
    Clip& m_thumb;
    double m_posYStartScroller;
    bool m_isDragging = false;
    // The finger's previous position, in screen pixels.
    std::optional<int> m_posY;
};

} // namespace plumwick
