#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/ClassWide.h"
#include "runtime/core/Owned.h"
#include "runtime/display/PicturePreparation.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/Image.h"
#include "runtime/graphics/Painter.h"

#include <future>
#include <optional>
#include <vector>

namespace plumwick {

class Container;

// Readies a screen that has been built off the stage, so that the frame which shows it need not decode its
// pictures, draw its texts and make its textures all at once: at 1536 × 2048 that took longer than a frame.
//
// Its pictures are decoded on other threads while the frames go on, and kept a few frames later, waiting for
// them then if need be: so the game takes the same steps however quick the machine. Those threads make the
// painter's textures too where it lets them, and letter the texts that a motion keeps faded out for now and
// will show larger, at the largest size it will show them, since a drawing passes over them. Then each
// drawing of the stage draws the screen where nobody sees it, which draws its texts, and hands the painter a
// share of its new images. It is ready when all that is done, or as soon as a frame passes without a drawing:
// a run that draws nothing has nothing to gain from waiting.
class ScreenPreparation : public Owner {
public:
    // An object that is to be shown in a container that is on the stage.
    struct Part {
        Ref<DisplayObject> object;
        Ref<Container> parent;
    };

    // `ready` is called once, in a later frame.
    ScreenPreparation(std::vector<Part> parts, Callback<> ready);
    ~ScreenPreparation() override;

    bool isReady() const { return m_phase == Phase::READY; }

    // For the stage, before each drawing through `brush`.
    static void beforeDrawing(Painter& painter, const Brush& brush);

    // Whether a screen is still being readied: until it is shown, a tap lands on what was there before.
    static bool anyUnderWay();

private:
    enum class Phase { DECODING, DRAWING, READY };
    struct Decoded {
        std::vector<Image> images;
        std::vector<TextField::Lettering> letterings;
    };

    void onFrame();
    void decode();
    void startDecoding();
    void keepDecoded();
    void drawUnseen(Painter& painter, const Brush& brush);
    void finish();

    std::vector<Part> m_parts;
    Callback<> m_ready;
    Phase m_phase = Phase::DECODING;
    std::optional<std::vector<PictureNeed>> m_needs;
    std::future<Decoded> m_decoded;
    // The texts being lettered on the decoding thread.
    std::vector<Ref<const TextField>> m_lettered;
    int m_framesUntilDecoded = 0;
    bool m_drawnSinceFrame = false;
    bool m_imagesLeft = true;

    static inline ClassWide<std::vector<ScreenPreparation*>> s_preparations;
    // The last drawing's, which maps the stage to the painter and bounds what is seen.
    static inline ClassWide<std::optional<Brush>> s_lastBrush;
    // And its painter's textures, which the decoding threads make too where they can.
    static inline ClassWide<Painter::Preparing> s_lastPreparing;
};

} // namespace plumwick
