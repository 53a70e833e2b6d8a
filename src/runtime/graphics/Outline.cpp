#include "runtime/graphics/Outline.h"

#include "runtime/graphics/Image.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

constexpr int ALPHA = 3;
constexpr double WIDEST = 64;

// How far into the border each pixel around an edge lies, in 255ths of a pixel.
struct Disc {
    explicit Disc(double width) : reach(static_cast<int>(std::ceil(width)) + 1)
    {
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                depths.push_back(static_cast<int>((width - std::hypot(x, y)) * 255));
            }
        }
    }

    const int* row(int y) const { return &depths[(y + reach) * (2 * reach + 1) + reach]; }

    int reach;
    std::vector<int> depths;
};

bool isInside(const Image& image, int x, int y)
{
    const auto solid = [&](int atX, int atY) { return image.at(atX, atY)[ALPHA] == 255; };
    return x > 0 && y > 0 && x + 1 < image.width() && y + 1 < image.height() && solid(x, y) &&
           solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
}

// The pixel's own alpha says how far the true edge reaches into it.
void stamp(std::vector<int>& cover, const Image& image, const Disc& disc, int centreX, int centreY)
{
    const int alpha = image.at(centreX, centreY)[ALPHA];
    const int left = std::max(centreX - disc.reach, 0);
    const int right = std::min(centreX + disc.reach, image.width() - 1);
    const int bottom = std::min(centreY + disc.reach, image.height() - 1);
    for (int y = std::max(centreY - disc.reach, 0); y <= bottom; ++y) {
        const int* depths = disc.row(y - centreY);
        int* line = &cover[y * image.width()];
        for (int x = left; x <= right; ++x) {
            line[x] = std::max(line[x], depths[x - centreX] + alpha);
        }
    }
}

} // namespace

void addOutline(Image& image, Colour colour, double width)
{
    const Disc disc(std::min(width, WIDEST));
    std::vector<int> cover(image.pixels().size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y)[ALPHA] > 0 && !isInside(image, x, y)) {
                stamp(cover, image, disc, x, y);
            }
        }
    }
    for (std::size_t i = 0; i < cover.size(); ++i) {
        Pixel& pixel = image.pixels()[i];
        const int behind = std::min(cover[i], 255) * (255 - pixel[ALPHA]) / 255;
        for (int c = 0; c < ALPHA; ++c) {
            pixel[c] += channelOf(colour, c) * behind / 255;
        }
        pixel[ALPHA] += behind;
    }
}

} // namespace plumwick
