/*
 * Keeps an object's pose, visibility and motion, and turns them into matrices for drawing,
 * measuring and hit tests. A change is noted up the parent chain as far as the root, and drops the
 * filtered images that contain the object. Drawing passes a brush downwards, and when it carries
 * damage the object records how it was painted, so that a later painting can pass it over. Picking
 * sends a point down through the inverted transforms.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/Stage.h"
#include "runtime/graphics/Damage.h"
#include "runtime/graphics/ImagePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace plumwick {
namespace {

using Property = DisplayObject::Property;

struct PoseField {
    std::string_view name;
    double Pose::*member;
};

// In the order of `Property`.
constexpr std::array<PoseField, DisplayObject::PROPERTY_COUNT> POSE_FIELDS{{
    {"x", &Pose::x},
    {"y", &Pose::y},
    {"scaleX", &Pose::scaleX},
    {"scaleY", &Pose::scaleY},
    {"rotation", &Pose::rotation},
    {"alpha", &Pose::alpha},
}};

// Caps the longer side of a filtered image; a larger object gets a coarser image that is stretched
// when drawn.
constexpr double MAX_FILTER_PIXELS = 2048;
// A filtered image is reused while the object is shown within this factor of its size.
constexpr double FILTER_REUSE_FACTOR = 1.3;

bool touches(const Damage& damage, const Rect& area)
{
    return std::ranges::any_of(damage.rects(), [&](const Rect& rect) { return area.overlaps(rect); });
}

std::optional<Property> propertyNamed(std::string_view name)
{
    const auto* field = std::ranges::find(POSE_FIELDS, name, &PoseField::name);
    if (field == POSE_FIELDS.end()) {
        return std::nullopt;
    }
    return static_cast<Property>(field - POSE_FIELDS.begin());
}

} // namespace

struct DisplayObject::FilterCache {
    Image image;
    Rect area;
    // The density asked for, before the cap. Compared with the capped one, a large object would
    // miss its cache at every painting.
    double wantedDensity = 1;
};

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const
{
    const DisplayObject* root = this;
    while (root->m_parent != nullptr) {
        root = root->m_parent;
    }
    // Gives null when the topmost ancestor is no stage, which is how an object off the stage is
    // recognised.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

void DisplayObject::removeFromParent()
{
    if (m_parent != nullptr) {
        m_parent->removeChild(*this);
    }
}

void DisplayObject::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::set(Property property, double value)
{
    // Marked even if the value stays the same. From then on `drive` leaves the property alone, so
    // the timeline no longer moves what code has set.
    m_setByCode.set(static_cast<std::size_t>(property));
    assign(property, value);
}

void DisplayObject::drive(Property property, double value)
{
    if (!m_setByCode.test(static_cast<std::size_t>(property))) {
        assign(property, value);
    }
}

void DisplayObject::assign(Property property, double value)
{
    double& field = m_pose.*POSE_FIELDS[static_cast<std::size_t>(property)].member;
    // Infinite and undefined values are dropped here, and the setters for width and height rely on
    // it.
    if (field == value || !std::isfinite(value)) {
        return;
    }
    field = value;
    m_matrix = m_pose.matrix();
    // A hidden object reports nothing; showing it again reports the change.
    if (m_visible && m_present) {
        invalidateParent();
    }
}

void DisplayObject::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) != visible) {
        invalidateParent();
    }
}

void DisplayObject::setPresent(bool present)
{
    if (std::exchange(m_present, present) != present) {
        invalidateParent();
    }
}

void DisplayObject::setMotion(const Matrix& matrix, double alpha)
{
    if (m_motion == matrix && m_motionAlpha == alpha) {
        return;
    }
    m_motion = matrix;
    m_motionAlpha = alpha;
    if (m_visible && m_present) {
        invalidateParent();
    }
}

void DisplayObject::invalidate()
{
    // For changes to the object's own look. Where only its place or visibility changes,
    // `invalidateParent` is used, which starts one level up and keeps this image.
    m_filterCache.reset();
    if (m_visible && m_present) {
        noteChange(this);
    }
}

void DisplayObject::repaintLater() const
{
    const_cast<DisplayObject*>(this)->invalidate();
}

void DisplayObject::invalidateParent()
{
    noteChange(m_parent);
}

// The filtered image of an ancestor holds this one, so the ancestor changes as a whole.
void DisplayObject::noteChange(DisplayObject* from)
{
    // A mask's change is seen in what it cuts, so the masked object is reported in its place.
    if (m_isMask) {
        if (const auto masked = m_masked.lock()) {
            masked->invalidateParent();
        }
        return;
    }
    m_changedSincePainted = true;
    DisplayObject* unit = this;
    for (DisplayObject* object = from; object != nullptr; object = object->m_parent) {
        // Marks the ancestors too, or the next painting could pass over a parent and never reach
        // the changed object.
        object->m_changedSincePainted = true;
        if (object != this) {
            object->m_filterCache.reset();
            // Ends as the outermost filtered ancestor: for an object in a filtered A inside a
            // filtered B, the root is told of B.
            unit = object->m_filters.empty() ? unit : object;
        }
        if (object->m_parent == nullptr) {
            object->onChanged(*unit);
            return;
        }
        // Nothing above a hidden ancestor looks different, so the walk ends. The root is handled
        // before this test and is told whatever its own state.
        if (!object->m_visible || !object->m_present) {
            return;
        }
    }
}

double DisplayObject::width() const
{
    return m_matrix.map(localBounds()).width;
}

double DisplayObject::height() const
{
    return m_matrix.map(localBounds()).height;
}

void DisplayObject::setWidth(double width)
{
    // Keeps a mirrored object mirrored: width 100 over local bounds of 50 turns scale -1 into -2.
    // Bounds of zero width give no finite scale, and `assign` ignores it.
    setScaleX(std::copysign(width / localBounds().width, scaleX()));
}

void DisplayObject::setHeight(double height)
{
    setScaleY(std::copysign(height / localBounds().height, scaleY()));
}

Matrix DisplayObject::transform() const
{
    // The motion is applied after the pose, in the parent's units.
    return m_motion ? *m_motion * m_matrix : m_matrix;
}

Matrix DisplayObject::stageTransform() const
{
    return m_parent != nullptr ? m_parent->stageTransform() * transform() : transform();
}

Rect DisplayObject::stageBounds() const
{
    return stageTransform().map(localBounds());
}

Point DisplayObject::localToStage(Point local) const
{
    return stageTransform().map(local);
}

Point DisplayObject::stageToLocal(Point onStage) const
{
    // A transform without an inverse, such as one with scale 0, returns the point unchanged.
    return stageTransform().inverted().value_or(Matrix{}).map(onStage);
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask)
{
    if (const auto earlier = m_mask.lock()) {
        // The flag is cleared first, so that the old mask's change takes the ordinary way up and
        // not the one for masks.
        earlier->m_isMask = false;
        earlier->m_masked.reset();
        earlier->invalidateParent();
    }
    m_mask = mask;
    if (mask) {
        // Has to come before the flag is set; afterwards the change would go to the masked object
        // and not to the place where the mask was showing.
        mask->invalidateParent();
        mask->m_isMask = true;
        mask->m_masked = weak_from_this();
    }
    invalidate();
}

void DisplayObject::setFilters(std::vector<Filter> filters)
{
    m_filters = std::move(filters);
    invalidate();
}

std::optional<double> DisplayObject::property(std::string_view name) const
{
    if (const auto property = propertyNamed(name)) {
        return m_pose.*POSE_FIELDS[static_cast<std::size_t>(*property)].member;
    }
    if (name == "width" || name == "height") {
        return name == "width" ? width() : height();
    }
    return std::nullopt;
}

void DisplayObject::setProperty(std::string_view name, double value)
{
    if (const auto property = propertyNamed(name)) {
        set(*property, value);
    } else if (name == "width") {
        setWidth(value);
    } else if (name == "height") {
        setHeight(value);
    }
}

Image DisplayObject::snapshot(PixelSize size) const
{
    Image image(size.width, size.height);
    ImagePainter painter(image);
    // Calls `paint` directly, so the object's own pose, mask and filters play no part.
    paint(painter, {.clip = image.rect()});
    return image;
}

Rect DisplayObject::draw(Painter& painter, const Brush& parentBrush) const
{
    Rect drawn;
    if (isShown()) {
        Brush brush = parentBrush;
        brush.alpha *= shownAlpha();
        brush.transform = parentBrush.transform * transform();
        if (const auto mask = m_mask.lock()) {
            // The brush maps local units to the target, so undoing the object's own stage
            // transform leaves the map from stage to target. If the target is twice the stage's
            // size and the object stands at stage x 100, stage 100 goes to local 0 and then to
            // 200. The mask needs this map because it may lie elsewhere in the tree, and it cuts
            // to the rectangle around its bounds.
            const Matrix stageToTarget = brush.transform * stageTransform().inverted().value_or(Matrix{});
            brush.clip =
                brush.clip.intersected((stageToTarget * mask->stageTransform()).map(mask->localBounds()));
        }
        if (parentBrush.damage != nullptr) {
            const Placing placing{brush.transform, brush.clip, brush.alpha};
            if (mayPassOver(placing, parentBrush)) {
                return m_drawnArea;
            }
            m_paintedThrough = placing;
            // Cleared before painting, so that a `repaintLater` called during it sets the flag
            // again and the next painting does not pass the object over.
            m_changedSincePainted = false;
        }
        if (brush.alpha >= FAINTEST_ALPHA && !brush.clip.empty()) {
            drawn = paintAndMeasure(painter, brush);
        }
    }
    // Paintings without damage, such as those into a filtered image, leave the record of the last
    // one on the target as it was. A hidden object records an empty area.
    if (parentBrush.damage != nullptr) {
        m_drawnArea = drawn;
    }
    return drawn;
}

// Painted again, it would lie where it lay, and paint nothing inside the damage, and all in it would too.
bool DisplayObject::mayPassOver(const Placing& placing, const Brush& parentBrush) const
{
    return parentBrush.passesOverUnchanged && !m_changedSincePainted && placing == m_paintedThrough &&
           !paintsEveryTime() && !touches(*parentBrush.damage, m_drawnArea);
}

Rect DisplayObject::paintAndMeasure(Painter& painter, const Brush& brush) const
{
    if (!m_filters.empty()) {
        paintFiltered(painter, brush);
    } else {
        paint(painter, brush);
    }
    // Without damage the area is not recorded, so measuring is skipped.
    if (brush.damage == nullptr) {
        return {};
    }
    const double reach = filterReach();
    return brush.transform.map(paintedBounds().grown(reach, reach)).intersected(brush.clip);
}

Rect DisplayObject::areaOnTarget(const Matrix& view) const
{
    for (const DisplayObject* object = this; object != nullptr; object = object->m_parent) {
        if (!object->isShown()) {
            return {};
        }
    }
    const double reach = filterReach();
    return (view * stageTransform()).map(paintedBounds().grown(reach, reach));
}

double DisplayObject::filterReach() const
{
    double reach = m_filters.empty() ? 0 : 1;
    for (const Filter& filter : m_filters) {
        // The reaches add up because each filter works on the result of the one before it. The
        // qualified name is needed, since this method hides the free function.
        reach += plumwick::filterReach(filter);
    }
    return reach;
}

void DisplayObject::paintFiltered(Painter& painter, const Brush& brush) const
{
    const double density = brush.transform.magnification();
    if (density <= 0) {
        return;
    }
    // With no image yet the factor is 0, which fails the second test below. An image made for
    // density 1 serves from about 0.77 to 1.3.
    const double factor = m_filterCache ? density / m_filterCache->wantedDensity : 0;
    if (factor > FILTER_REUSE_FACTOR || factor < 1 / FILTER_REUSE_FACTOR) {
        m_filterCache = makeFilterCache(density);
    }
    painter.drawImage(m_filterCache->image, m_filterCache->image.rect(), m_filterCache->area, brush);
}

std::unique_ptr<DisplayObject::FilterCache> DisplayObject::makeFilterCache(double density) const
{
    auto cache = std::make_unique<FilterCache>();
    cache->wantedDensity = density;
    const double reach = filterReach();
    const Rect area = localBounds().grown(reach, reach);
    // An area 4096 wide asked for at density 1 is made at 0.5, which is 2048 pixels.
    density = std::min(density, MAX_FILTER_PIXELS / std::max(area.width, area.height));
    cache->image = Image(static_cast<int>(std::ceil(area.width * density)),
                         static_cast<int>(std::ceil(area.height * density)));
    // The area is widened to whole pixels: 10.3 units at density 1 need 11 pixels, so the image is
    // drawn 11 units wide and is not squeezed.
    cache->area = {area.x, area.y, cache->image.width() / density, cache->image.height() / density};

    ImagePainter painter(cache->image);
    // The translation brings the area's corner to pixel 0, leaving room for the filters to spread
    // on all sides.
    paint(painter,
          {Matrix::scaling(density, density) * Matrix::translation(-area.x, -area.y), cache->image.rect()});
    for (const Filter& filter : m_filters) {
        applyFilter(filter, cache->image, density);
    }
    return cache;
}

DisplayObject* DisplayObject::pick(Point inParent, Point onStage)
{
    if (!isShown()) {
        return nullptr;
    }
    // The mask is tested with the stage point because it need not share this object's parent.
    if (const auto mask = m_mask.lock(); mask && !mask->stageBounds().contains(onStage)) {
        return nullptr;
    }
    // An object whose transform has no inverse covers no area and can't be hit.
    const auto inverse = transform().inverted();
    return inverse ? pickContent(inverse->map(inParent), onStage) : nullptr;
}

DisplayObject* DisplayObject::pickContent(Point local, Point /*onStage*/)
{
    return m_touchable && localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::bubble(const Event& event)
{
    // The way is fixed first: a handler may take any of these off the stage, but none is destroyed this turn.
    std::vector<DisplayObject*> way;
    for (DisplayObject* object = this; object != nullptr; object = object->m_parent) {
        way.push_back(object);
    }
    // Handlers further up still see the object where the event began, as delivery goes from there
    // to the root.
    event.target = this;
    for (DisplayObject* object : way) {
        object->deliver(event);
    }
}

} // namespace plumwick
