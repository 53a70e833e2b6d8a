#include "runtime/graphics/SolidCore.h"

#include "runtime/graphics/Image.h"

#include <vector>

namespace plumwick {
namespace {

// `heights` holds, for each column, the run of opaque pixels that ends on this row, and a final 0.
void keepLargestEndingOn(int row, const std::vector<int>& heights, Rect& largest)
{
    // Columns of rising height: each is the lowest of a rectangle that is still growing to the right.
    std::vector<int> rising;
    for (int x = 0; x < static_cast<int>(heights.size()); ++x) {
        while (!rising.empty() && heights[rising.back()] >= heights[x]) {
            const double height = heights[rising.back()];
            rising.pop_back();
            const double left = rising.empty() ? 0 : rising.back() + 1;
            if ((x - left) * height > largest.area()) {
                largest = {left, row + 1 - height, x - left, height};
            }
        }
        rising.push_back(x);
    }
}

} // namespace

Rect findSolidCore(const Image& image)
{
    if (image.isOpaque()) {
        return image.rect();
    }
    Rect largest;
    std::vector<int> heights(image.width() + 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            heights[x] = image.at(x, y)[3] == 255 ? heights[x] + 1 : 0;
        }
        keepLargestEndingOn(y, heights, largest);
    }
    return largest;
}

} // namespace plumwick
