#pragma once

#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/graphics/Filter.h"
#include "runtime/graphics/Geometry.h"
#include "runtime/time/Animatable.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumwick {

class Container;
class Image;
class Painter;
class Stage;
struct Brush;

// Anything that can be shown. Make one with `makeRef`: it is shared by whoever holds it and by its parent,
// and knows that parent by a plain pointer.
class DisplayObject : public EventDispatcher,
                      public Animatable,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    // Sent on an object, and on everything in it, when it comes onto the stage.
    static constexpr std::string_view ADDED_TO_STAGE = "added_to_stage";

    enum class Property { X, Y, SCALE_X, SCALE_Y, ROTATION, ALPHA };
    static constexpr int PROPERTY_COUNT = 6;

    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    // The linkage name of the symbol it was made from, if any.
    const std::string& symbol() const { return m_symbol; }
    void setSymbol(std::string_view symbol) { m_symbol = symbol; }

    Container* parent() const { return m_parent; }
    // Nothing while it is not on the stage.
    Stage* stage() const;
    void removeFromParent();

    // Setting one of these takes it away from the parent's timeline for good.
    double x() const { return m_pose.x; }
    double y() const { return m_pose.y; }
    double scaleX() const { return m_pose.scaleX; }
    double scaleY() const { return m_pose.scaleY; }
    double rotation() const { return m_pose.rotation; }
    double alpha() const { return m_pose.alpha; }
    void setX(double x) { set(Property::X, x); }
    void setY(double y) { set(Property::Y, y); }
    void setScaleX(double scale) { set(Property::SCALE_X, scale); }
    void setScaleY(double scale) { set(Property::SCALE_Y, scale); }
    void setRotation(double degrees) { set(Property::ROTATION, degrees); }
    void setAlpha(double alpha) { set(Property::ALPHA, alpha); }
    void setPosition(double x, double y);
    void setScale(double scale);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    // Visible, and not left out of the parent's present frame or used as a mask.
    bool isShown() const { return m_visible && m_present && !m_isMask; }

    // The size in the parent's units. Setting it scales the object; a text field resizes its box instead.
    double width() const;
    double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // In its own units, hidden children included.
    virtual Rect localBounds() const = 0;
    // In its own units, all that it paints: its bounds, and whatever reaches beyond them.
    virtual Rect paintedBounds() const { return localBounds(); }
    // In screen pixels, as it is drawn at this moment.
    Rect stageBounds() const;
    Point localToStage(Point local) const;
    Point stageToLocal(Point onStage) const;

    // Cuts the object to the upright bounds of another, which is then no longer drawn.
    void setMask(const Ref<DisplayObject>& mask);

    const std::vector<Filter>& filters() const { return m_filters; }
    void setFilters(std::vector<Filter> filters);

    // An untouchable object lets touches pass to what lies under it. The pictures, shapes and plain texts
    // of a container count as that container; its other children still answer for themselves.
    bool touchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    // Whether the mouse pointer turns into a hand over it.
    bool handCursor() const { return m_handCursor; }
    void setHandCursor(bool hand) { m_handCursor = hand; }

    // The top left `size` of its own units, drawn into a new transparent image at one pixel a unit.
    Image snapshot(PixelSize size) const;

    // "x", "y", "scaleX", "scaleY", "rotation", "alpha", "width" and "height".
    std::optional<double> property(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;
    Lease animationLease() const override { return lease(); }

    // What follows is for the runtime itself.

    // Anything fainter is not drawn.
    static constexpr double FAINTEST_ALPHA = 1.0 / 512;

    // The pose with the motions laid over it.
    Matrix transform() const;
    // Its alpha with the motions' laid over it.
    double shownAlpha() const { return std::clamp(m_pose.alpha * m_motionAlpha, 0.0, 1.0); }
    Matrix stageTransform() const;
    // Returns, while the stage paints only what changed, where it lies on the target.
    Rect draw(Painter& painter, const Brush& parentBrush) const;
    // Where it lay on the target when the stage last painted only what changed.
    const Rect& drawnArea() const { return m_drawnArea; }
    // Whether it, and all in it, is as it was when the stage last painted only what changed, and lies
    // through the same transform: what it needed then, it needs now.
    bool isAsLastPainted(const Matrix& transform) const
    {
        return !m_changedSincePainted && m_paintedThrough.transform == transform;
    }
    // Where it lies on the stage now, in the target's pixels, with whatever reaches beyond its bounds.
    Rect areaOnTarget(const Matrix& view) const;
    // For the root: whether a change of it is waiting to be painted.
    bool changePending() const { return m_changePending; }
    void setChangePending(bool pending) { m_changePending = pending; }
    // The topmost object under a point given in the parent's units.
    DisplayObject* pick(Point inParent, Point onStage);
    // Whether a touch on it is its own, rather than its container's.
    virtual bool isInteractive() const { return false; }
    // Sends an input event on this object and then on each ancestor.
    void bubble(const Event& event);

    // A timeline's hold on its child.
    void drive(Property property, double value);
    bool isPresent() const { return m_present; }
    void setPresent(bool present);
    void setMotion(const Matrix& matrix, double alpha);

    // Spares the dynamic casts on every walk of the tree.
    virtual Container* asContainer() { return nullptr; }

protected:
    virtual void paint(Painter& painter, const Brush& brush) const = 0;
    // As `paint`, returning where it painted on the target.
    virtual Rect paintAndMeasure(Painter& painter, const Brush& brush) const;
    virtual DisplayObject* pickContent(Point local, Point onStage);
    // Heard by the root when something in it changed: `unit`, the object whose area on the target is to be
    // painted again.
    virtual void onChanged(DisplayObject& /*unit*/) {}
    // Whether it is to be painted in every painting of changes, even when it could be passed over.
    virtual bool paintsEveryTime() const { return false; }
    // Says that it looks different now.
    void invalidate();
    // The same, from within painting: it is to be painted again.
    void repaintLater() const;
    // Says that its place, pose or presence changed.
    void invalidateParent();

private:
    friend class Container;
    struct FilterCache;
    // The part of a brush that decides where an object and all in it lie on the target.
    struct Placing {
        Matrix transform;
        Rect clip;
        double alpha = 0;
        bool operator==(const Placing&) const = default;
    };

    void set(Property property, double value);
    void assign(Property property, double value);
    void noteChange(DisplayObject* from);
    bool mayPassOver(const Placing& placing, const Brush& parentBrush) const;
    double filterReach() const;
    void paintFiltered(Painter& painter, const Brush& brush) const;
    std::unique_ptr<FilterCache> makeFilterCache(double density) const;

    std::string m_name;
    std::string m_symbol;
    Container* m_parent = nullptr;
    Pose m_pose;
    Matrix m_matrix;
    std::optional<Matrix> m_motion;
    double m_motionAlpha = 1;
    std::bitset<PROPERTY_COUNT> m_setByCode;
    std::weak_ptr<DisplayObject> m_mask;
    // For a mask: what it cuts.
    std::weak_ptr<DisplayObject> m_masked;
    mutable Rect m_drawnArea;
    // Of the last painting of changes that reached it, and whether it or anything in it changed since.
    mutable Placing m_paintedThrough;
    mutable bool m_changedSincePainted = true;
    bool m_changePending = false;
    std::vector<Filter> m_filters;
    mutable std::unique_ptr<FilterCache> m_filterCache;
    bool m_visible = true;
    bool m_present = true;
    bool m_isMask = false;
    bool m_touchable = true;
    bool m_handCursor = false;
};

} // namespace plumwick
