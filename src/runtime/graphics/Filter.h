#pragma once

#include "runtime/graphics/Colour.h"

#include <array>
#include <variant>

// The effects that a display object can be seen through. Sizes are in the object's own units.
namespace plumwick {

class Image;

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    // The number of box-blur passes.
    int quality = 2;
};

struct GlowFilter {
    Colour colour = BLACK;
    double alpha = 1;
    double strength = 1;
    BlurFilter blur;
    // Inside the object's outline rather than around it.
    bool inner = false;
    // Only the effect shows, not the object.
    bool knockout = false;
};

struct DropShadowFilter {
    GlowFilter glow;
    double angle = 45;
    double distance = 4;
};

struct ColourMatrixFilter {
    // Four rows of five coefficients, applied to (red, green, blue, alpha, 1) with channels from 0 to 255.
    std::array<double, 20> matrix{};
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, ColourMatrixFilter>;

// How far the filter paints beyond the object.
double filterReach(const Filter& filter);

// `density` is the image's pixels per unit.
void applyFilter(const Filter& filter, Image& image, double density);

} // namespace plumwick
