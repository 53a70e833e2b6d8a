#include "runtime/display/Stage.h"

#include "runtime/core/Report.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PicturePreparation.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/Painter.h"

#include <utility>

namespace plumwick {
namespace {

// Children come before their parent, so that a child which the parent starts shows its first frame.
void collectMoving(Container& container, std::vector<Clip*>& moving)
{
    for (const auto& child : container.children()) {
        if (Container* inner = child->isPresent() ? child->asContainer() : nullptr) {
            collectMoving(*inner, moving);
        }
    }
    if (Clip* clip = container.asClip(); clip != nullptr && clip->isMoving()) {
        moving.push_back(clip);
    }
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
    std::vector<Clip*> moving;
    collectMoving(*this, moving);
    collectMoving(*m_overlay, moving);
    for (Clip* clip : moving) {
        if (!clip->isRetired()) {
            runGuarded([clip] { clip->advance(); });
        }
    }
}

void Stage::render(Painter& painter, const Matrix& view)
{
    m_dirty = false;
    const Rect screen{0, 0, static_cast<double>(m_screenSize.width),
                      static_cast<double>(m_screenSize.height)};
    const Brush brush{.transform = view, .clip = view.map(screen), .smooth = quality != "low"};
    runGuarded([&] {
        preparePictures(*this, brush, painter);
        draw(painter, brush);
        m_overlay->draw(painter, brush);
    });
}

} // namespace plumwick
