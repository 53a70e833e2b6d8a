#pragma once

#include "runtime/graphics/Geometry.h"

namespace plumwick {

class Image;

// The largest rectangle of an image in which every pixel is opaque. Empty when there is none.
Rect findSolidCore(const Image& image);

} // namespace plumwick
