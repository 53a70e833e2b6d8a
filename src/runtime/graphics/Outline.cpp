#include "runtime/graphics/Outline.h"

#include "runtime/core/Parallel.h"
#include "runtime/graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plumwick {
namespace {

constexpr int ALPHA = 3;
constexpr double WIDEST = 64;
// Rows of the border that one thread works out at a time.
constexpr int BAND_ROWS = 32;
// Below this many stamped pixels one thread is quicker than waking others.
constexpr double STAMPED_PIXELS_FOR_THREADS = 1e6;

// How far into the border each pixel around an edge lies, in 255ths of a pixel.
struct Disc {
    explicit Disc(double width) : reach(static_cast<int>(std::ceil(width)) + 1)
    {
        for (int y = -reach; y <= reach; ++y) {
            Span span{reach + 1, -reach - 1};
            Span full{reach + 1, -reach - 1};
            for (int x = -reach; x <= reach; ++x) {
                const int depth = static_cast<int>((width - std::hypot(x, y)) * 255);
                depths.push_back(depth);
                // Even the most solid pixel adds nothing beyond `span`, and any pixel fills `full`.
                if (depth + 255 > 0) {
                    span = {std::min(span.first, x), std::max(span.last, x)};
                }
                if (depth >= 255) {
                    full = {std::min(full.first, x), std::max(full.last, x)};
                }
            }
            spans.push_back(span);
            fullSpans.push_back(full);
        }
    }

    const int* row(int y) const { return &depths[(y + reach) * (2 * reach + 1) + reach]; }

    struct Span {
        int first;
        int last;

        bool empty() const { return first > last; }
    };

    int reach;
    std::vector<int> depths;
    // Where each row can raise the cover, from `first` to `last` across the centre, and the part of that
    // where it covers fully.
    std::vector<Span> spans;
    std::vector<Span> fullSpans;
};

bool isInside(const Image& image, int x, int y)
{
    const auto solid = [&](int atX, int atY) { return image.at(atX, atY)[ALPHA] == 255; };
    return x > 0 && y > 0 && x + 1 < image.width() && y + 1 < image.height() && solid(x, y) &&
           solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
}

// A pixel whose disc makes the border. Its own alpha says how far the true edge reaches into it.
struct Edge {
    int x;
    int alpha;
};

// By rows, taken before any border is painted.
using Edges = std::vector<std::vector<Edge>>;

Edges edgesOf(const Image& image)
{
    Edges edges(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y)[ALPHA] > 0 && !isInside(image, x, y)) {
                edges[y].push_back({x, image.at(x, y)[ALPHA]});
            }
        }
    }
    return edges;
}

// The rows from `top` to `bottom` of the cover, which start at `cover`. Where stamps cover fully, a row
// only counts how many begin and end at each pixel (`fullEnds`, a pixel longer), since they overlap most.
struct Band {
    int top;
    int bottom;
    int* cover;
    int* fullEnds;
};

void raise(int* line, const int* depths, int alpha, int left, int right)
{
    for (int x = left; x <= right; ++x) {
        line[x] = std::max(line[x], depths[x] + alpha);
    }
}

// Only the band's rows are stamped.
void stamp(const Band& band, int width, const Disc& disc, const Edge& edge, int centreY)
{
    const int centreX = edge.x;
    const int alpha = edge.alpha;
    const int bottom = std::min(centreY + disc.reach, band.bottom - 1);
    for (int y = std::max(centreY - disc.reach, band.top); y <= bottom; ++y) {
        const Disc::Span span = disc.spans[y - centreY + disc.reach];
        const Disc::Span full = disc.fullSpans[y - centreY + disc.reach];
        const int left = std::max(centreX + span.first, 0);
        const int right = std::min(centreX + span.last, width - 1);
        const int* depths = disc.row(y - centreY) - centreX;
        int* line = band.cover + static_cast<std::ptrdiff_t>(y - band.top) * width;
        if (full.empty()) {
            raise(line, depths, alpha, left, right);
            continue;
        }
        const int fullLeft = std::max(centreX + full.first, 0);
        const int fullRight = std::min(centreX + full.last, width - 1);
        raise(line, depths, alpha, left, std::min(fullLeft - 1, right));
        raise(line, depths, alpha, std::max(fullRight + 1, left), right);
        if (fullLeft <= fullRight) {
            int* ends = band.fullEnds + static_cast<std::ptrdiff_t>(y - band.top) * (width + 1);
            ++ends[fullLeft];
            --ends[fullRight + 1];
        }
    }
}

// Fills the cover wherever some stamp covers fully.
void fillFully(const Band& band, int width)
{
    for (int y = 0; y < band.bottom - band.top; ++y) {
        const int* ends = band.fullEnds + static_cast<std::ptrdiff_t>(y) * (width + 1);
        int* line = band.cover + static_cast<std::ptrdiff_t>(y) * width;
        int stamps = 0;
        for (int x = 0; x < width; ++x) {
            stamps += ends[x];
            line[x] = stamps > 0 ? std::max(line[x], 255) : line[x];
        }
    }
}

void paintBehind(Image& image, const Band& band, Colour colour)
{
    const std::size_t first = static_cast<std::size_t>(band.top) * image.width();
    const std::size_t count = static_cast<std::size_t>(band.bottom - band.top) * image.width();
    for (std::size_t i = 0; i < count; ++i) {
        Pixel& pixel = image.pixels()[first + i];
        const int behind = std::min(band.cover[i], 255) * (255 - pixel[ALPHA]) / 255;
        for (int c = 0; c < ALPHA; ++c) {
            pixel[c] += channelOf(colour, c) * behind / 255;
        }
        pixel[ALPHA] += behind;
    }
}

// Every band reads the edges of the image as it was, and writes only its own rows.
void outlineBand(Image& image, const Edges& edges, const Disc& disc, Colour colour, int top)
{
    const int bottom = std::min(top + BAND_ROWS, image.height());
    std::vector<int> cover(static_cast<std::size_t>(bottom - top) * image.width());
    std::vector<int> fullEnds(static_cast<std::size_t>(bottom - top) * (image.width() + 1));
    const Band band{top, bottom, cover.data(), fullEnds.data()};
    const int last = std::min(bottom - 1 + disc.reach, image.height() - 1);
    for (int y = std::max(top - disc.reach, 0); y <= last; ++y) {
        for (const Edge& edge : edges[y]) {
            stamp(band, image.width(), disc, edge, y);
        }
    }
    fillFully(band, image.width());
    paintBehind(image, band, colour);
}

double stampedPixels(const Edges& edges, const Disc& disc)
{
    std::size_t count = 0;
    for (const auto& row : edges) {
        count += row.size();
    }
    const double side = 2.0 * disc.reach + 1;
    return static_cast<double>(count) * side * side;
}

} // namespace

void addOutline(Image& image, Colour colour, double width)
{
    const Disc disc(std::min(width, WIDEST));
    const Edges edges = edgesOf(image);
    const auto bands = static_cast<std::size_t>((image.height() + BAND_ROWS - 1) / BAND_ROWS);
    const std::size_t threads = stampedPixels(edges, disc) < STAMPED_PIXELS_FOR_THREADS ? 1 : 0;
    forEachInParallel(
        bands,
        [&](std::size_t band) {
            outlineBand(image, edges, disc, colour, static_cast<int>(band) * BAND_ROWS);
        },
        threads);
}

} // namespace plumwick
