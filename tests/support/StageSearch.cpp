/*
 * Finds objects on the running stage by path, works out where a touch gets through to them, and
 * gathers what listens for taps. Both walks take the overlay first and the stage second, and skip
 * a hidden object with everything under it. Touch points are checked against the stage's own touch
 * target, so whatever covers an object counts.
 */
#include "support/StageSearch.h"

#include "runtime/Application.h"
#include "runtime/core/Words.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TouchEvent.h"

#include <span>

namespace plumwick {
namespace {

DisplayObject* search(DisplayObject& object, std::span<const std::string_view> steps)
{
    if (!object.isShown()) {
        return nullptr;
    }
    // One object uses up at most one step. `steps` is a copy, so siblings still look for this step
    // when the branch fails.
    if (object.name() == steps.front() || object.symbol() == steps.front()) {
        steps = steps.subspan(1);
    }
    if (steps.empty()) {
        return &object;
    }
    const Container* container = object.asContainer();
    // Later children lie on top, so counting down meets the topmost match first. An object that is
    // no container starts at -1 and skips the loop.
    for (int index = container != nullptr ? container->childCount() - 1 : -1; index >= 0; --index) {
        if (DisplayObject* found = search(container->childAt(index), steps)) {
            return found;
        }
    }
    return nullptr;
}

bool reaches(Point position, const DisplayObject& object)
{
    const PixelSize screen = app().stage().screenSize();
    if (position.x < 0 || position.y < 0 || position.x >= screen.width || position.y >= screen.height) {
        return false;
    }
    // The touch may land on something inside the object, so the parents are tried too.
    const DisplayObject* touched = &app().stage().touchTarget(position);
    while (touched != nullptr && touched != &object) {
        touched = touched->parent();
    }
    return touched != nullptr;
}

void collectTapListeners(DisplayObject& object, std::vector<const DisplayObject*>& listeners)
{
    if (!object.isShown()) {
        return;
    }
    if (object.hasListener(TouchEvent::TAP)) {
        listeners.push_back(&object);
    }
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            collectTapListeners(*child, listeners);
        }
    }
}

} // namespace

DisplayObject* findShown(std::string_view path)
{
    const auto steps = splitWords(path, "/");
    DisplayObject* onSheet = search(app().stage().overlay(), steps);
    return onSheet != nullptr ? onSheet : search(app().stage(), steps);
}

std::optional<Point> touchPointOf(const DisplayObject& object)
{
    const Rect box = object.stageBounds();
    // A box at 100, 200 of 50 by 20 is tried at 125, 210, then 115, 206, then 135, 214.
    for (const Point share : {Point{0.5, 0.5}, Point{0.3, 0.3}, Point{0.7, 0.7}}) {
        const Point position{box.x + box.width * share.x, box.y + box.height * share.y};
        if (reaches(position, object)) {
            return position;
        }
    }
    return std::nullopt;
}

std::vector<const DisplayObject*> shownTapListeners()
{
    std::vector<const DisplayObject*> listeners;
    collectTapListeners(app().stage().overlay(), listeners);
    collectTapListeners(app().stage(), listeners);
    return listeners;
}

} // namespace plumwick
