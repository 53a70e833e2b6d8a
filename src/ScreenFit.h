#pragma once

#include "client/config/Constants.h"
#include "runtime/graphics/Geometry.h"

#include <cmath>

namespace plumwick {

// How the design surface lies on a screen: as wide as the screen, and centred on its height.
struct ScreenFit {
    explicit ScreenFit(PixelSize screen)
        : scale(static_cast<double>(screen.width) / Constants::WIDTH),
          // Divided last, so that an offset which is a whole number comes out as exactly that.
          offset{0,
                 std::trunc((screen.height - 1.0 * Constants::HEIGHT * screen.width / Constants::WIDTH) / 2)}
    {}

    double scale;
    Point offset;
};

} // namespace plumwick
