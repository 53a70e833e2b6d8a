#pragma once

#include "runtime/display/DisplayObject.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace plumwick {

class BitmapCache;
class Button;
class Clip;
class TextField;

// A display object made of others, listed from bottom to top. An object has one parent: adding it takes it
// from where it was, and adding it again brings it to the top.
class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    void addChild(Ref<DisplayObject> child);
    // An index beyond the children means the top.
    void addChildAt(Ref<DisplayObject> child, int index);
    // Does nothing for an object that is no child.
    void removeChild(const DisplayObject& child);
    void removeChildren();
    void setChildIndex(DisplayObject& child, int index);

    const std::vector<Ref<DisplayObject>>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    DisplayObject& childAt(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    std::optional<int> childIndex(const DisplayObject& child) const;
    // Whether the object is this one or lies within it, at any depth.
    bool contains(const DisplayObject& object) const;

    // A child by its name, or a descendant by a path such as "header.txt". These throw, naming the path,
    // when there is none of that kind.
    DisplayObject& child(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    Button& button(std::string_view path) const;
    TextField& text(std::string_view path) const;

    // The same for a child that the art may leave out.
    DisplayObject* findChild(std::string_view path) const;
    template <class T>
    T* find(std::string_view path) const
    {
        return dynamic_cast<T*>(findChild(path));
    }

    // With this off, a touch on any descendant counts as a touch on the container.
    bool childrenTouchable() const { return m_childrenTouchable; }
    void setChildrenTouchable(bool touchable) { m_childrenTouchable = touchable; }
    // Both switches at once: off, touches pass through the container and everything in it.
    void setTakesTouches(bool takes);

    // Cuts the content to a rectangle in its own units.
    void setClipRect(std::optional<Rect> rect);
    // Fixes the bounds it reports, whatever it holds.
    void setFixedBounds(std::optional<Rect> bounds) { m_fixedBounds = bounds; }

    // A cached container keeps what it painted in a canvas of the painter's. While the stage paints only what
    // changed, it paints again only the changed parts of itself, and takes the rest from the canvas.
    void setCacheAsBitmap(bool cached);
    bool cacheAsBitmap() const { return m_cache != nullptr; }

    Rect localBounds() const override;
    Rect paintedBounds() const override;
    bool isInteractive() const override { return true; }
    Container* asContainer() override { return this; }
    virtual Clip* asClip() { return nullptr; }

    // Paints the children, without the cache; returns where they lie on the target.
    Rect paintChildren(Painter& painter, const Brush& brush) const;
    // How many clips within it, itself included, have a timeline that moves, present or not: those that the
    // stage advances in a frame lie only in containers where this is not zero.
    int movingClips() const { return m_movingClips; }

protected:
    void paint(Painter& painter, const Brush& brush) const override;
    Rect paintAndMeasure(Painter& painter, const Brush& brush) const override;
    DisplayObject* pickContent(Point local, Point onStage) override;
    // Its canvas is painted whole after a painting that went by without it.
    bool paintsEveryTime() const override { return cacheAsBitmap(); }
    virtual DisplayObject* childNamed(std::string_view name) const;
    // Becomes the parent of an object without listing it as a child.
    void adopt(DisplayObject& object);
    static void disown(DisplayObject& object);
    // Counts a clip within it, or itself, that starts (1) or stops (-1) moving, here and in every ancestor.
    void countMoving(int change);

private:
    template <class T>
    T& require(std::string_view path, std::string_view kind) const;

    std::vector<Ref<DisplayObject>> m_children;
    std::unique_ptr<BitmapCache> m_cache;
    std::optional<Rect> m_clipRect;
    std::optional<Rect> m_fixedBounds;
    bool m_childrenTouchable = true;
    int m_movingClips = 0;
};

} // namespace plumwick
