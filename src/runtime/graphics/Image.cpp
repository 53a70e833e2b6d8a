/*
 * Holds the pixels of an image and derives from them its opacity, its solid core and a half-size
 * copy. The core is worked out once and kept, so pixels must be final before it is first asked
 * for.
 */
#include "runtime/graphics/Image.h"

#include "runtime/graphics/SolidCore.h"

#include <algorithm>

namespace plumwick {

Image::Image(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height)
{}

bool Image::isOpaque() const
{
    return std::ranges::all_of(m_pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
}

const Rect& Image::solidCore() const
{
    if (!m_solidCore) {
        // Smoothing mixes each pixel with its neighbours.
        const Rect core = findSolidCore(*this);
        // A core that fills the image has no less solid neighbours, so it is not shrunk.
        m_solidCore = core == rect() ? core : core.grown(-1, -1);
    }
    return *m_solidCore;
}

void Image::dropPixels()
{
    // The core must be cached while there are pixels to read. Assigning a new vector then gives up
    // the memory, which `clear` would keep.
    solidCore();
    m_pixels = std::vector<Pixel>();
}

Image Image::halved() const
{
    // Odd sizes round up and the last row or column counts twice: a width of 5 gives 3, the last
    // from column 4 alone.
    Image half((m_width + 1) / 2, (m_height + 1) / 2);
    for (int y = 0; y < half.height(); ++y) {
        const Pixel* upper = &at(0, 2 * y);
        const Pixel* lower = &at(0, std::min(2 * y + 1, m_height - 1));
        for (int x = 0; x < half.width(); ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, m_width - 1);
            Pixel& mean = half.at(x, y);
            for (std::size_t c = 0; c < mean.size(); ++c) {
                mean[c] = (upper[left][c] + upper[right][c] + lower[left][c] + lower[right][c] + 2) / 4;
            }
        }
    }
    return half;
}

} // namespace plumwick
