/*
 * Creates effect clips, places them on the board by cell and takes them off again, either through
 * removeClip() or on an event of their own.
 */
#include "client/display/level/BoardClips.h"

#include "framework/resources/CResourceManager.h"

#include <cstdlib>

namespace plumwick {
namespace {

// Degrees clockwise from up, with y growing downwards. When both cells are the same the result is
// 0.
double headingOf(Cell from, Cell to)
{
    if (from.x == to.x) {
        return from.y < to.y ? 180 : 0;
    }
    return from.x < to.x ? 90 : 270;
}

} // namespace

void placeOnCell(DisplayObject& object, Cell cell)
{
    object.setPosition(OFFSET_X * cell.x, OFFSET_Y * cell.y);
}

Ref<Clip> createEffect(std::string_view linkageName)
{
    Ref<Clip> effect = CResourceManager::createClip(linkageName);
    effect->setTakesTouches(false);
    return effect;
}

Ref<Clip> createLineEffect(std::string_view prefix, Cell from, Cell to)
{
    // From (1, 3) to (4, 3) this is 3 + 0 + 1 = 4 cells, so the name ends in 4 and the clip lies
    // at (200, 600), turned by 90.
    const int cells = std::abs(from.x - to.x) + std::abs(from.y - to.y) + 1;
    Ref<Clip> effect = createEffect(std::string(prefix) + std::to_string(cells));
    placeOnCell(*effect, from);
    effect->setRotation(headingOf(from, to));
    return effect;
}

void removeClip(Ref<Clip>& clip)
{
    if (clip) {
        clip->removeFromParent();
        clip.reset();
    }
}

void removeOnEvent(Clip& clip, std::string_view event)
{
    clip.listenOnce(event, &clip, &Clip::removeFromParent);
}

} // namespace plumwick
