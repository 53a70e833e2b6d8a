#include "runtime/display/ScreenPreparation.h"

#include "runtime/Application.h"
#include "runtime/core/Parallel.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/Image.h"
#include "runtime/graphics/Picture.h"

#include <algorithm>
#include <unordered_set>

namespace plumwick {
namespace {

// Frames that go by before the pictures decoded on other threads are taken, waiting for them if need be:
// the same on every machine, so that the game takes the same steps however quick it is.
constexpr int DECODING_FRAMES = 4;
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

// A text that a motion keeps faded out for now and will show larger, as a title that zooms in, and the
// largest density it will reach: a drawing passes over it, and the frame that first shows it would letter it
// large.
struct FadedText {
    Ref<const TextField> field;
    double density = 1;
};

void collectFadedTexts(const DisplayObject& object, const Matrix& transform, double alpha, double reach,
                       std::vector<FadedText>& texts)
{
    if (!object.isShown()) {
        return;
    }
    alpha *= object.shownAlpha();
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        const auto* clip = dynamic_cast<const Clip*>(container);
        for (const auto& child : container->children()) {
            collectFadedTexts(*child, transform * child->transform(), alpha,
                              clip != nullptr ? reach * clip->motionReach(*child) : reach, texts);
        }
    } else if (const auto* field = dynamic_cast<const TextField*>(&object);
               field != nullptr && alpha < DisplayObject::FAINTEST_ALPHA && reach > 1) {
        texts.push_back({std::static_pointer_cast<const TextField>(field->shared_from_this()),
                         transform.magnification() * reach});
    }
}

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
    s_lastPreparing = painter.preparingOnAnyThread();
    s_lastBrush->value().damage = nullptr;
    for (ScreenPreparation* preparation : std::vector(*s_preparations)) {
        if (!preparation->isRetired() && preparation->m_phase == Phase::DRAWING) {
            preparation->drawUnseen(painter, brush);
        }
    }
}

bool ScreenPreparation::anyUnderWay()
{
    return std::ranges::any_of(*s_preparations, [](const ScreenPreparation* preparation) {
        return !preparation->isRetired() && !preparation->isReady();
    });
}

void ScreenPreparation::onFrame()
{
    if (m_phase == Phase::DECODING) {
        decode();
    } else if (m_phase == Phase::DRAWING && (!m_drawnSinceFrame || !m_imagesLeft)) {
        finish();
        return;
    }
    m_drawnSinceFrame = false;
    if (m_phase == Phase::DRAWING) {
        app().stage().requestDrawing();
    }
}

void ScreenPreparation::decode()
{
    if (!m_needs) {
        startDecoding();
    } else if (!m_decoded.valid()) {
        // Kept in the frame before, so that the drawing does not make textures in the same frame.
        m_phase = Phase::DRAWING;
    } else if (--m_framesUntilDecoded <= 0) {
        keepDecoded();
    }
}

void ScreenPreparation::startDecoding()
{
    const Stage& stage = app().stage();
    const Rect screen{0, 0, static_cast<double>(stage.screenSize().width),
                      static_cast<double>(stage.screenSize().height)};
    const Brush drawing = s_lastBrush->value_or(Brush{.clip = screen});
    m_needs.emplace();
    std::vector<FadedText> faded;
    for (const Part& part : m_parts) {
        const Brush brush = brushFor(part, drawing);
        const Matrix transform = brush.transform * part.object->transform();
        for (const PictureNeed& need : picturesToDecode(*part.object, transform, brush.clip)) {
            if (std::ranges::none_of(*m_needs,
                                     [&](const PictureNeed& listed) { return listed.isOfSameCopy(need); })) {
                m_needs->push_back(need);
            }
        }
        collectFadedTexts(*part.object, transform, brush.alpha, 1, faded);
    }
    std::vector<Picture::Making> makings;
    for (const PictureNeed& need : *m_needs) {
        makings.push_back(need.picture->makingFor(need.density));
    }
    std::vector<std::function<TextField::Lettering()>> letterings;
    for (const FadedText& text : faded) {
        if (auto lettering = text.field->letteringAhead(text.density)) {
            m_lettered.push_back(text.field);
            letterings.push_back(std::move(lettering));
        }
    }
    m_framesUntilDecoded = DECODING_FRAMES;
    m_decoded =
        std::async(std::launch::async, [makings = std::move(makings), letterings = std::move(letterings),
                                        preparing = *s_lastPreparing] {
            Decoded decoded{std::vector<Image>(makings.size()), {}};
            forEachInParallel(makings.size(), [&](std::size_t i) {
                decoded.images[i] = makings[i]();
                if (preparing) {
                    preparing(decoded.images[i]);
                }
            });
            for (const auto& lettering : letterings) {
                decoded.letterings.push_back(lettering());
                if (preparing) {
                    preparing(decoded.letterings.back().image);
                }
            }
            return decoded;
        });
}

void ScreenPreparation::keepDecoded()
{
    Decoded decoded = m_decoded.get();
    for (std::size_t i = 0; i < decoded.images.size(); ++i) {
        const PictureNeed& need = m_needs->at(i);
        if (!decoded.images[i].empty()) {
            need.picture->keep(need.density, std::move(decoded.images[i]));
        }
    }
    m_needs->clear();
    for (std::size_t i = 0; i < decoded.letterings.size(); ++i) {
        m_lettered.at(i)->keepLettering(std::move(decoded.letterings[i]));
    }
    m_lettered.clear();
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
    // What was built only to be readied goes now; what is to be shown, its owner keeps.
    m_parts.clear();
    m_ready();
}

} // namespace plumwick
