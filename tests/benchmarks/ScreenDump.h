#pragma once

#include "runtime/graphics/Image.h"

#include <string>

namespace plumwick {

// The top left corner of a virtual display's screen, read from the X window dump that it keeps of its
// pixels, for a look at what the window program showed. Only 32 bits a pixel, as at depth 24.
Image readScreenDump(const std::string& path, PixelSize size);

} // namespace plumwick
