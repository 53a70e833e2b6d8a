#pragma once

#include "runtime/graphics/Painter.h"
#include "runtime/graphics/PixelBuffer.h"
#include "runtime/graphics/PixelDraw.h"
#include "runtime/graphics/StretchedCopies.h"

#include <vector>

namespace plumwick {

// Paints with the processor into rows of 32-bit pixels, such as a window's own. It takes down what is drawn,
// and paints it all in `finish`: a large frame in bands of the target, side by side on a few cores (more,
// the larger it is), a small one at once on this thread. It keeps no canvases, since its target keeps its
// pixels anyway, but it keeps copies of pictures that it stretched the same way in earlier frames.
class PixelPainter : public Painter {
public:
    // At most so many threads paint a frame.
    explicit PixelPainter(std::size_t threads = 8) : m_threads(threads) {}

    // It must hold until `finish`. A target of another size gives up the stretched copies.
    void setTarget(const PixelBuffer& target);

    // The image must live until `finish`.
    void drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush) override;
    void fill(const Rect& area, const Brush& brush) override;
    // Makes the painter's copy of its pixels.
    void prepare(const Image& image) override;
    Preparing preparingOnAnyThread() const override;

    // Paints all that was drawn since the last time, and waits for it.
    void finish();

    const StretchedCopies& stretchedCopies() const { return m_copies; }

private:
    void add(std::optional<PixelDraw> draw);
    // How many threads paint a frame of that cost, if it is worth more than one.
    std::size_t threadsFor(double cost) const;
    PixelDraw::Box targetBox() const { return {0, 0, m_target.width, m_target.height}; }

    std::size_t m_threads;
    PixelBuffer m_target;
    std::vector<PixelDraw> m_draws;
    StretchedCopies m_copies;
    double m_cost = 0;
};

} // namespace plumwick
