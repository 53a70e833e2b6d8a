#pragma once

#include "runtime/graphics/Colour.h"

namespace plumwick {

class Image;

// Paints a smooth, round-cornered border of so many pixels behind whatever the image shows.
void addOutline(Image& image, Colour colour, double width);

} // namespace plumwick
