/*
 * Turns a drag into matching moves of a list and its thumb. A touch that begins on either of them
 * starts the drag, moves over the panel feed scrollBy with the distance since the previous move,
 * and the lift ends it.
 */
#include "client/display/socialCenter/ListScroller.h"

#include "framework/tools/Texts.h"
#include "runtime/Application.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TouchEvent.h"

#include <algorithm>

namespace plumwick {
namespace {

constexpr double THUMB_UNITS_PER_PIXEL = 20;

} // namespace

ListScroller::ListScroller(Clip& panel, Clip& list, Clip& thumb)
    : m_list(list), m_thumb(thumb), m_posYStartScroller(thumb.y())
{
    list.listen(TouchEvent::BEGIN, this, &ListScroller::begin);
    thumb.listen(TouchEvent::BEGIN, this, &ListScroller::begin);
    panel.listen(TouchEvent::MOVE, this, &ListScroller::move);
    // On the stage, as the finger may well be lifted outside the panel.
    app().stage().listen(TouchEvent::END, this, [this] { m_isDragging = false; });
}

void ListScroller::begin()
{
    m_isDragging = true;
    // The first move of a drag then records the finger's place and scrolls nothing, so the list
    // does not jump by the way from the last drag.
    m_posY.reset();
}

void ListScroller::move(const Event& event)
{
    if (!m_isDragging) {
        return;
    }
    const double y = dynamic_cast<const TouchEvent&>(event).position.y;
    if (m_posY) {
        scrollBy(cutToInt(y - *m_posY));
    }
    m_posY = cutToInt(y);
}

void ListScroller::scrollBy(int fingerDistance)
{
    const double hiddenHeight = m_list.height() - SIZE_CONT_FRIENDS;
    const double thumbDistance = fingerDistance * THUMB_UNITS_PER_PIXEL;
    // The list covers its hidden part while the thumb covers its track. With a list 1250 high and
    // a thumb that starts at 15, 800 is hidden and the track is 400 long: one pixel of finger
    // moves the thumb by 20 and the list by 40 the other way.
    const double listDistance = thumbDistance * hiddenHeight / (POS_Y_MAX_SCROLLER - m_posYStartScroller);
    m_list.setY(std::clamp(m_list.y() - listDistance, -hiddenHeight, 0.0));
    m_thumb.setY(std::clamp(m_thumb.y() + thumbDistance, m_posYStartScroller, POS_Y_MAX_SCROLLER));
}

} // namespace plumwick
