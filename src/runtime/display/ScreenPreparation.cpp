#include "runtime/display/ScreenPreparation.h"

#include "runtime/Application.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/Image.h"

#include <algorithm>
#include <unordered_set>

namespace plumwick {
namespace {

// Shares that one frame can take on top of its own work, even on a slow machine.
constexpr double DECODED_PIXELS_A_FRAME = 2e6;
constexpr double UPLOADED_PIXELS_A_DRAWING = 6e6;

// Paints nothing: it only hands the images that a drawing meets to the painter ahead of time, a share at a
// time, and says whether some were left for the next drawing.
class ImagePreparer : public Painter {
public:
    explicit ImagePreparer(Painter& target) : m_target(target) {}

    bool hasLeftSome() const { return m_hasLeftSome; }

    void drawImage(const Image& image, const Rect& /*source*/, const Rect& /*area*/,
                   const Brush& /*brush*/) override
    {
        if (image.texture() || image.empty() || !m_seen.insert(&image).second) {
            return;
        }
        const double pixels = static_cast<double>(image.width()) * image.height();
        if (m_uploaded > 0 && m_uploaded + pixels > UPLOADED_PIXELS_A_DRAWING) {
            m_hasLeftSome = true;
            return;
        }
        m_uploaded += pixels;
        m_target.prepare(image);
    }
    void fill(const Rect& /*area*/, const Brush& /*brush*/) override {}
    bool readsPixels() const override { return m_target.readsPixels(); }

private:
    Painter& m_target;
    std::unordered_set<const Image*> m_seen;
    double m_uploaded = 0;
    bool m_hasLeftSome = false;
};

Brush brushFor(const ScreenPreparation::Part& part, const Brush& drawing)
{
    Brush brush = drawing;
    brush.transform = drawing.transform * part.parent->stageTransform();
    // Off the stage, nothing is noted for the painting of changes.
    brush.damage = nullptr;
    return brush;
}

} // namespace

ScreenPreparation::ScreenPreparation(std::vector<Part> parts, Callback<> ready)
    : m_parts(std::move(parts)), m_ready(std::move(ready))
{
    s_preparations->push_back(this);
    app().stage().listen(Stage::ENTER_FRAME, this, [this] { onFrame(); });
}

ScreenPreparation::~ScreenPreparation()
{
    std::erase(*s_preparations, this);
}

void ScreenPreparation::beforeDrawing(Painter& painter, const Brush& brush)
{
    s_lastBrush = brush;
    s_lastBrush->value().damage = nullptr;
    for (ScreenPreparation* preparation : std::vector(*s_preparations)) {
        if (!preparation->isRetired() && preparation->m_phase == Phase::DRAWING) {
            preparation->drawUnseen(painter, brush);
        }
    }
}

void ScreenPreparation::onFrame()
{
    if (m_phase == Phase::DECODING) {
        decodeShare();
    } else if (m_phase == Phase::DRAWING && (!m_drawnSinceFrame || !m_imagesLeft)) {
        finish();
        return;
    }
    m_drawnSinceFrame = false;
    if (m_phase == Phase::DRAWING) {
        app().stage().requestDrawing();
    }
}

void ScreenPreparation::decodeShare()
{
    if (!m_needs) {
        const Stage& stage = app().stage();
        const Rect screen{0, 0, static_cast<double>(stage.screenSize().width),
                          static_cast<double>(stage.screenSize().height)};
        const Brush drawing = s_lastBrush->value_or(Brush{.clip = screen});
        m_needs.emplace();
        for (const Part& part : m_parts) {
            const Brush brush = brushFor(part, drawing);
            for (const PictureNeed& need :
                 picturesToDecode(*part.object, brush.transform * part.object->transform(), brush.clip)) {
                if (std::ranges::find(*m_needs, need.picture, &PictureNeed::picture) == m_needs->end()) {
                    m_needs->push_back(need);
                }
            }
        }
    }
    std::vector<PictureNeed> share;
    double pixels = 0;
    while (!m_needs->empty() &&
           (share.empty() || pixels + m_needs->back().pixels() <= DECODED_PIXELS_A_FRAME)) {
        pixels += m_needs->back().pixels();
        share.push_back(m_needs->back());
        m_needs->pop_back();
    }
    decodeInParallel(share);
    if (m_needs->empty()) {
        m_phase = Phase::DRAWING;
    }
}

void ScreenPreparation::drawUnseen(Painter& painter, const Brush& brush)
{
    ImagePreparer preparer(painter);
    for (const Part& part : m_parts) {
        part.object->draw(preparer, brushFor(part, brush));
    }
    m_drawnSinceFrame = true;
    m_imagesLeft = preparer.hasLeftSome() && !painter.readsPixels();
}

void ScreenPreparation::finish()
{
    m_phase = Phase::READY;
    endCallbacks();
    std::erase(*s_preparations, this);
    m_ready();
}

} // namespace plumwick
