/*
 * Puts one of three containers in as the bottom child, falling back to the up state while
 * disabled, and takes touches over an area widened to a minimum size.
 */
#include "runtime/display/Button.h"

#include <algorithm>
#include <cmath>

namespace plumwick {

Button::Button(Ref<Container> up, Ref<Container> over, Ref<Container> down)
    : m_states{std::move(up), std::move(over), std::move(down)}
{
    setHandCursor(true);
    showState(State::UP);
}

void Button::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        showState(State::UP);
    }
}

void Button::showState(State state)
{
    const Ref<Container>& shown = m_states[static_cast<std::size_t>(m_enabled ? state : State::UP)];
    if (shown->parent() == this) {
        return;
    }
    for (const auto& each : m_states) {
        removeChild(*each);
    }
    addChildAt(shown, 0);
}

Rect Button::localBounds() const
{
    return m_touchArea.value_or(upState().localBounds());
}

DisplayObject* Button::pickContent(Point local, Point /*onStage*/)
{
    const Rect area = localBounds();
    // The minimum is divided by the scale to get local units: at scale 0.5 an area 40 wide lacks
    // 64 / 0.5 - 40 = 88, so it grows by 44 on either side.
    const double missingX = std::max(0.0, MIN_TOUCH_SIZE / std::abs(scaleX()) - area.width);
    const double missingY = std::max(0.0, MIN_TOUCH_SIZE / std::abs(scaleY()) - area.height);
    return touchable() && area.grown(missingX / 2, missingY / 2).contains(local) ? this : nullptr;
}

} // namespace plumwick
