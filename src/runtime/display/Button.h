#pragma once

#include "runtime/display/Container.h"

#include <array>

namespace plumwick {

// Shows one of three states as the pointer comes over it and presses it. Listen for `TouchEvent::TAP`.
class Button : public Container {
public:
    enum class State { UP, OVER, DOWN };

    // No touch area is smaller than this either way.
    static constexpr double MIN_TOUCH_SIZE = 64;

    Button(Ref<Container> up, Ref<Container> over, Ref<Container> down);

    // Up, over and down, each with children of its own: a label has to be written into all three.
    const std::array<Ref<Container>, 3>& states() const { return m_states; }
    Container& upState() const { return *m_states[0]; }
    Container& overState() const { return *m_states[1]; }
    Container& downState() const { return *m_states[2]; }

    // A disabled button stays in its up state and sends no taps, but still covers what lies under it.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void setTouchArea(const Rect& area) { m_touchArea = area; }
    void showState(State state);

    Rect localBounds() const override;

protected:
    DisplayObject* pickContent(Point local, Point onStage) override;

private:
    std::array<Ref<Container>, 3> m_states;
    std::optional<Rect> m_touchArea;
    bool m_enabled = true;
};

} // namespace plumwick
