#include "runtime/graphics/PixelPainter.h"

#include "runtime/core/Parallel.h"
#include "runtime/graphics/PixelTexture.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

// Below this, in nanoseconds of painting, a frame is quick enough on one thread. Threads on cores that share
// their caches take longer between them than one alone, and that counts against a screen left alone.
constexpr double WORTH_THREADS = 8e6;
// A frame worth threads has at least so many, and one more for each so many nanoseconds of painting beyond,
// so that the largest, such as a new screen's first frames at the largest sizes, stay within a frame's time.
constexpr std::size_t FEWEST_THREADS = 4;
constexpr double COST_A_THREAD = 4e6;
// More bands than threads, so that a thread that is done early takes another.
constexpr int BANDS_A_THREAD = 2;

} // namespace

void PixelPainter::setTarget(const PixelBuffer& target)
{
    m_target = target;
    m_copies.setTargetSize(target.width, target.height);
}

void PixelPainter::drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush)
{
    if (image.empty()) {
        return;
    }
    if (const PixelTexture* texture = PixelTexture::of(image)) {
        add(PixelDraw::ofImage(*texture, source, area, brush, targetBox()));
    }
}

void PixelPainter::fill(const Rect& area, const Brush& brush)
{
    add(PixelDraw::ofFill(area, brush, targetBox()));
}

void PixelPainter::prepare(const Image& image)
{
    preparingOnAnyThread()(image);
}

// The texture depends on the image alone.
Painter::Preparing PixelPainter::preparingOnAnyThread() const
{
    return [](const Image& image) {
        if (!image.empty()) {
            PixelTexture::of(image);
        }
    };
}

void PixelPainter::add(std::optional<PixelDraw> draw)
{
    if (draw) {
        if (draw->stretches()) {
            if (StretchedCopy* copy = m_copies.copyFor(*draw)) {
                draw->paintFrom(*copy);
            }
        }
        m_cost += draw->cost();
        m_draws.push_back(*draw);
    }
}

std::size_t PixelPainter::threadsFor(double cost) const
{
    const auto wanted = static_cast<std::size_t>(std::ceil(cost / COST_A_THREAD));
    return std::min({std::max(wanted, FEWEST_THREADS), m_threads, coreCount()});
}

void PixelPainter::finish()
{
    const std::size_t threads = threadsFor(m_cost);
    if (m_cost < WORTH_THREADS || threads < 2 || m_target.empty()) {
        for (const PixelDraw& draw : m_draws) {
            draw.paint(m_target, targetBox());
        }
    } else {
        int top = m_target.height;
        int bottom = 0;
        for (const PixelDraw& draw : m_draws) {
            top = std::min(top, draw.bounds().top);
            bottom = std::max(bottom, draw.bounds().bottom);
        }
        const auto bands = static_cast<int>(threads) * BANDS_A_THREAD;
        const int height = std::max(1, (bottom - top + bands - 1) / bands);
        forEachInParallel(
            static_cast<std::size_t>(bands),
            [&](std::size_t band) {
                const int from = top + static_cast<int>(band) * height;
                const PixelDraw::Box box{0, from, m_target.width, std::min(from + height, bottom)};
                for (const PixelDraw& draw : m_draws) {
                    draw.paint(m_target, box);
                }
            },
            threads);
    }
    m_draws.clear();
    m_cost = 0;
    m_copies.endFrame();
}

} // namespace plumwick
