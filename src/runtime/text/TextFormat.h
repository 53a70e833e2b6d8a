#pragma once

#include "runtime/graphics/Colour.h"

#include <string>

namespace plumwick {

enum class TextAlign { LEFT, CENTER, RIGHT };

// The look of text. A font that is not registered falls back to the plain face.
struct TextFormat {
    std::string font;
    double size = 12;
    Colour colour = BLACK;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::LEFT;

    bool operator==(const TextFormat&) const = default;
};

} // namespace plumwick
