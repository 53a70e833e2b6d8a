/*
 * Keeps a list of children from bottom to top and links each to its parent. Adding and removing
 * both go through a pair of helpers that set the parent pointer and carry the child's count of
 * moving clips into or out of every ancestor. Painting walks the list forwards and narrows the
 * clip on the way, while picking walks it backwards so that the topmost child is asked first.
 * Paths are resolved one name at a time through a virtual lookup.
 */
#include "runtime/display/Container.h"

#include "runtime/display/BitmapCache.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/Painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace plumwick {
namespace {

void collectArrivals(DisplayObject& object, std::vector<DisplayObject*>& listening)
{
    if (object.hasListener(DisplayObject::ADDED_TO_STAGE)) {
        listening.push_back(&object);
    }
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            collectArrivals(*child, listening);
        }
    }
}

void announceArrival(DisplayObject& object)
{
    // The listeners are gathered before any is told, because a handler that adds or removes
    // children would change the lists being walked.
    std::vector<DisplayObject*> listening;
    collectArrivals(object, listening);
    for (DisplayObject* listener : listening) {
        listener->dispatch(DisplayObject::ADDED_TO_STAGE);
    }
}

} // namespace

Container::Container() = default;

Container::~Container()
{
    // Children held elsewhere outlive the container, so their parent pointers must not be left
    // pointing at it.
    for (const auto& child : m_children) {
        disown(*child);
    }
}

void Container::addChild(Ref<DisplayObject> child)
{
    addChildAt(std::move(child), childCount());
}

void Container::addChildAt(Ref<DisplayObject> child, int index)
{
    // The deleter tells how the pointer was made: a `Ref` that came from `std::make_shared` yields
    // null here and is refused.
    if (!child || std::get_deleter<Retire>(child) == nullptr) {
        throw std::invalid_argument("a child must be a display object made with makeRef");
    }
    // Checked before anything changes. A loop of parents would leave every walk up to the root
    // without an end.
    if (const Container* container = child->asContainer();
        container != nullptr && container->contains(*this)) {
        throw std::invalid_argument("a container cannot hold itself");
    }
    DisplayObject& added = *child;
    // Read before the object leaves its old parent, so a move from one place on the stage to
    // another announces nothing.
    const bool wasOnStage = added.stage() != nullptr;
    added.removeFromParent();
    adopt(added);
    // The index counts the list after the removal above. Adding a child again to a container of
    // three passes 3, which is clamped to 2 and puts it on top.
    m_children.insert(m_children.begin() + std::clamp(index, 0, childCount()), std::move(child));
    added.invalidateParent();
    if (!wasOnStage && stage() != nullptr) {
        announceArrival(added);
    }
}

void Container::removeChild(const DisplayObject& child)
{
    if (const auto index = childIndex(child)) {
        DisplayObject& removed = childAt(*index);
        // The change must be noted while the parent is still linked, since the walk upwards starts
        // there.
        removed.invalidateParent();
        removed.m_drawnArea = {};
        disown(removed);
        m_children.erase(m_children.begin() + *index);
    }
}

void Container::removeChildren()
{
    while (!m_children.empty()) {
        removeChild(*m_children.back());
    }
}

void Container::setChildIndex(DisplayObject& child, int index)
{
    if (const auto present = childIndex(child)) {
        // The reference is passed as a copy, which keeps the object alive while it is out of the
        // list.
        addChildAt(m_children[*present], index);
    }
}

void Container::adopt(DisplayObject& object)
{
    object.m_parent = this;
    if (const Container* container = object.asContainer();
        container != nullptr && container->m_movingClips != 0) {
        // A child that holds three moving clips adds 3 here and to every ancestor.
        countMoving(container->m_movingClips);
    }
}

void Container::disown(DisplayObject& object)
{
    Container* parent = std::exchange(object.m_parent, nullptr);
    if (const Container* container = object.asContainer();
        parent != nullptr && container != nullptr && container->m_movingClips != 0) {
        // The count is taken off the former parent and those above it; the object keeps its own,
        // ready for the next `adopt`.
        parent->countMoving(-container->m_movingClips);
    }
}

void Container::countMoving(int change)
{
    for (Container* step = this; step != nullptr; step = step->m_parent) {
        step->m_movingClips += change;
    }
}

std::optional<int> Container::childIndex(const DisplayObject& child) const
{
    const auto found =
        std::ranges::find_if(m_children, [&](const auto& each) { return each.get() == &child; });
    if (found == m_children.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - m_children.begin());
}

bool Container::contains(const DisplayObject& object) const
{
    for (const DisplayObject* step = &object; step != nullptr; step = step->parent()) {
        if (step == this) {
            return true;
        }
    }
    return false;
}

DisplayObject* Container::childNamed(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(m_children, [&](const auto& each) { return each->name() == name; });
    return found == m_children.end() ? nullptr : found->get();
}

DisplayObject* Container::findChild(std::string_view path) const
{
    const std::size_t dot = path.find('.');
    // For "header.txt" this looks up "header" and leaves "txt" to that child. A name that contains
    // a dot can't be reached, and a path that ends in one finds nothing.
    DisplayObject* first = path.empty() ? nullptr : childNamed(path.substr(0, dot));
    if (first == nullptr || dot == std::string_view::npos) {
        return first;
    }
    const Container* container = first->asContainer();
    return container != nullptr ? container->findChild(path.substr(dot + 1)) : nullptr;
}

template <class T>
T& Container::require(std::string_view path, std::string_view kind) const
{
    // An object of another kind under that path fails the cast and throws just as a missing one
    // does.
    if (T* found = find<T>(path)) {
        return *found;
    }
    throw std::runtime_error(
        fmt::format(R"("{}" has no {} "{}")", symbol().empty() ? name() : symbol(), kind, path));
}

DisplayObject& Container::child(std::string_view path) const
{
    return require<DisplayObject>(path, "child");
}

Clip& Container::clip(std::string_view path) const
{
    return require<Clip>(path, "clip");
}

Button& Container::button(std::string_view path) const
{
    return require<Button>(path, "button");
}

TextField& Container::text(std::string_view path) const
{
    return require<TextField>(path, "text field");
}

void Container::setTakesTouches(bool takes)
{
    setTouchable(takes);
    setChildrenTouchable(takes);
}

void Container::setClipRect(std::optional<Rect> rect)
{
    m_clipRect = rect;
    invalidate();
}

Rect Container::localBounds() const
{
    // Fixed bounds win over the clip rectangle too.
    if (m_fixedBounds) {
        return *m_fixedBounds;
    }
    Rect bounds;
    for (const auto& child : m_children) {
        if (child->isPresent()) {
            // Uses the posed matrix without the motion, so a running motion does not change the
            // reported size. `paintedBounds` takes the full transform instead, and leaves out
            // children that are not shown.
            bounds = bounds.united(child->m_matrix.map(child->localBounds()));
        }
    }
    return m_clipRect ? bounds.intersected(*m_clipRect) : bounds;
}

Rect Container::paintedBounds() const
{
    Rect bounds;
    for (const auto& child : m_children) {
        if (child->isShown()) {
            bounds = bounds.united(child->transform().map(child->paintedBounds()));
        }
    }
    return m_clipRect ? bounds.intersected(*m_clipRect) : bounds;
}

void Container::setCacheAsBitmap(bool cached)
{
    if (cached != cacheAsBitmap()) {
        m_cache = cached ? std::make_unique<BitmapCache>() : nullptr;
        invalidate();
    }
}

void Container::paint(Painter& painter, const Brush& brush) const
{
    paintChildren(painter, brush);
}

Rect Container::paintAndMeasure(Painter& painter, const Brush& brush) const
{
    if (!filters().empty() || brush.damage == nullptr) {
        return DisplayObject::paintAndMeasure(painter, brush);
    }
    // A translucent container goes past its cache and paints its children directly.
    if (m_cache && brush.alpha >= 1) {
        return m_cache->paint(*this, painter, brush);
    }
    return paintChildren(painter, brush);
}

Rect Container::paintChildren(Painter& painter, const Brush& brush) const
{
    Brush inner = brush;
    if (m_clipRect) {
        inner.clip = inner.clip.intersected(brush.transform.map(*m_clipRect));
    }
    Rect drawn;
    for (const auto& child : m_children) {
        drawn = drawn.united(child->draw(painter, inner));
    }
    return drawn;
}

DisplayObject* Container::pickContent(Point local, Point onStage)
{
    if ((!touchable() && !m_childrenTouchable) || (m_clipRect && !m_clipRect->contains(local))) {
        return nullptr;
    }
    for (auto index = childCount() - 1; index >= 0; --index) {
        // Children are asked even when they take no touches themselves, because a hit on one is
        // what makes the container hit.
        DisplayObject* hit = childAt(index).pick(local, onStage);
        if (hit != nullptr && hit->isInteractive() && m_childrenTouchable) {
            return hit;
        }
        // A child that is not interactive stops the search here when the container is touchable,
        // so an interactive one beneath it is not reached. If the container is not touchable, the
        // search goes on below.
        if (hit != nullptr && touchable()) {
            return this;
        }
    }
    return nullptr;
}

} // namespace plumwick
