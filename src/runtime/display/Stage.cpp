/*
 * Does a frame's work on the display tree: advances the moving clips, gathers what changed, turns
 * that into damage and paints it. A change arrives in onChanged, which notes the object and the
 * area where it was last drawn; takeDamage joins those areas with the present ones and empties
 * both lists, and render then paints the children with the overlay above them. Painting can itself
 * cause changes, so render corrects the areas noted meanwhile, which count for the next damage.
 * Touches go the other way round, to the overlay first.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/Report.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PicturePreparation.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/Painter.h"
#include "runtime/graphics/Picture.h"

#include <utility>

namespace plumwick {
namespace {

// Children come before their parent, so that a child which the parent starts shows its first frame. What
// holds no moving clip is passed over.
void collectMoving(Container& container, std::vector<Clip*>& moving)
{
    Clip* clip = container.asClip();
    const bool itMoves = clip != nullptr && clip->isMoving();
    // The container's count includes itself, so a moving clip with a count of 1 has nothing moving
    // below it, and its children need no visit.
    if (container.movingClips() > (itMoves ? 1 : 0)) {
        for (const auto& child : container.children()) {
            Container* inner = child->isPresent() ? child->asContainer() : nullptr;
            if (inner != nullptr && inner->movingClips() != 0) {
                collectMoving(*inner, moving);
            }
        }
    }
    if (itMoves) {
        moving.push_back(clip);
    }
}

// For the blending at the edges of smoothed pictures.
Rect withAPixelMore(const Rect& area)
{
    return area.empty() ? area : area.grown(1, 1);
}

} // namespace

Stage::Stage(PixelSize screenSize) : m_screenSize(screenSize), m_overlay(makeRef<Container>())
{
    setName("stage");
    adopt(*m_overlay);
}

Stage::~Stage()
{
    disown(*m_overlay);
}

void Stage::setDisplayState(DisplayState state)
{
    if (std::exchange(m_displayState, state) != state) {
        dispatch(RESIZE);
    }
}

TextField* Stage::focus() const
{
    // The field is held weakly and compared with this stage at each call, so one that was
    // destroyed or taken off the stage reads as no focus without anyone clearing it.
    const auto focused = m_focus.lock();
    return focused && focused->stage() == this ? static_cast<TextField*>(focused.get()) : nullptr;
}

void Stage::setFocus(TextField* field)
{
    if (const auto earlier = m_focus.lock()) {
        static_cast<TextField&>(*earlier).setFocused(false);
    }
    m_focus.reset();
    if (field != nullptr) {
        m_focus = field->weak_from_this();
        field->setFocused(true);
    }
}

DisplayObject& Stage::touchTarget(Point position)
{
    DisplayObject* hit = m_overlay->pick(position, position);
    if (hit == nullptr) {
        hit = pick(position, position);
    }
    return hit != nullptr ? *hit : *this;
}

void Stage::advanceTimelines()
{
    // Taken before any of them advances: what starts, stops, arrives or leaves meanwhile counts from the next
    // frame.
    std::vector<Clip*> moving = std::move(m_moving);
    // A moved-from vector may hold anything; clearing makes it empty for certain.
    moving.clear();
    collectMoving(*this, moving);
    collectMoving(*m_overlay, moving);
    for (Clip* clip : moving) {
        // Asked just before each advance, since a clip that ran earlier in this loop may have
        // retired this one.
        if (!clip->isRetired()) {
            runGuarded([clip] { clip->advance(); });
        }
    }
    m_moving = std::move(moving);
}

void Stage::requestDrawing()
{
    m_dirty = true;
    m_wholeIsDamaged = true;
}

void Stage::onChanged(DisplayObject& unit)
{
    m_dirty = true;
    // Only the first change since the last damage is noted: by the second, the object's former
    // area is already on the list.
    if (!unit.changePending()) {
        unit.setChangePending(true);
        if (m_rendering) {
            // The index is taken before the push, and both lists grow together, so it later finds
            // the area as well as the object.
            m_changedWhileRendering.push_back(m_formerAreas.size());
        }
        m_formerAreas.push_back(unit.drawnArea());
        m_changed.push_back(unit.weak_from_this());
    }
}

Damage Stage::takeDamage(const Matrix& view, const Rect& target)
{
    Damage damage({}, ++m_paintings);
    // An unset last view differs from any view, so the first call covers the whole target.
    if (m_wholeIsDamaged || m_lastView != view) {
        damage.add(target);
    }
    for (const Rect& area : m_formerAreas) {
        damage.add(withAPixelMore(area));
    }
    // An object that is gone or off the stage adds no new area, but its former one, added above,
    // is still painted over. Clearing the mark lets its next change be noted.
    for (const auto& changed : m_changed) {
        if (const auto object = changed.lock()) {
            object->setChangePending(false);
            const Rect area = object->stage() == this ? object->areaOnTarget(view) : Rect{};
            damage.add(withAPixelMore(area));
        }
    }
    m_formerAreas.clear();
    m_changed.clear();
    m_wholeIsDamaged = false;
    m_lastView = view;
    damage.settle(target);
    return damage;
}

void Stage::render(Painter& painter, const Matrix& view, const Damage* damage)
{
    m_dirty = false;
    const Rect screen{0, 0, static_cast<double>(m_screenSize.width),
                      static_cast<double>(m_screenSize.height)};
    const bool passesOver = damage != nullptr && m_roundOfChanges == Picture::round();
    if (damage != nullptr) {
        m_roundOfChanges.reset();
    }
    const Brush brush{.transform = view,
                      .clip = view.map(screen),
                      .smooth = quality != "low",
                      .damage = damage,
                      .passesOverUnchanged = passesOver};
    m_rendering = true;
    runGuarded([&] {
        preparePictures(*this, brush, painter);
        draw(painter, brush);
        m_overlay->draw(painter, brush);
        if (damage != nullptr) {
            m_roundOfChanges = Picture::round();
        }
    });
    // Stands outside the guarded call, so that it is also reached after a painting that broke off.
    m_rendering = false;
    // What changed while it was painted lies where this painting left it, not where the one before did.
    for (const std::size_t index : m_changedWhileRendering) {
        if (const auto object = m_changed[index].lock()) {
            m_formerAreas[index] = object->drawnArea();
        }
    }
    m_changedWhileRendering.clear();
}

} // namespace plumwick
