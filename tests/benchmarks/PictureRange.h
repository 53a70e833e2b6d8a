#pragma once

#include "runtime/graphics/Geometry.h"
#include "runtime/graphics/Image.h"

#include <string>
#include <vector>

namespace plumwick {

// What a screen may show while its animations play: for each pixel, the least and the most of each colour
// over the harness's drawings of some frames in a row. A window's picture of one of those frames lies inside
// the range, give or take rounding. What lies outside was painted wrong, or belongs to another moment.
//
//     PictureRange range(game->screenshot());
//     ...
//     range.add(game->screenshot());
//     range.widen();
//     const PictureRange::Outside outside = range.outsideOf(windowPicture);
class PictureRange {
public:
    // Squares of the screen, counted as wrong when enough of their pixels lie outside.
    static constexpr int BLOCK = 16;

    struct Outside {
        int pixels = 0;
        // The squares, each BLOCK pixels wide, of which more than a line lies outside.
        std::vector<Rect> blocks;
        // The picture, those pixels magenta and the rest dimmed, for a look.
        Image marked;

        // "" when no square is wrong; else how many and where.
        std::string summary() const;
    };

    explicit PictureRange(const Image& drawing);
    void add(const Image& drawing);
    // Lets each pixel take the range of its eight neighbours too: a picture drawn a fraction of a pixel
    // further, or text stretched from another size and so smoothed more, lies inside then.
    void widen();
    int drawings() const { return static_cast<int>(m_thumbnails.size()); }

    Outside outsideOf(const Image& picture) const;
    // The drawing most like the picture, counted from 0.
    int nearestDrawing(const Image& picture) const;

private:
    bool contains(int x, int y, const Pixel& pixel) const;

    Image m_least;
    Image m_most;
    // A quarter as wide and high.
    std::vector<Image> m_thumbnails;
};

} // namespace plumwick
