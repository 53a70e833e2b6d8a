#pragma once

#include "runtime/graphics/Image.h"

#include <memory>
#include <string>

namespace plumwick {

// One font file, able to measure and to draw a line of text.
class Typeface {
public:
    struct Style {
        double pixelSize = 12;
        bool bold = false;
        bool italic = false;
    };

    // White text, and the place in it where the baseline starts.
    struct Lettering {
        Image image;
        Point origin;
    };

    virtual ~Typeface() = default;

    // These two as multiples of the font size.
    virtual double advance(const std::string& text) = 0;
    virtual double capHeight() const = 0;
    virtual bool hasGlyph(char32_t character) const = 0;
    virtual Lettering draw(const std::string& text, const Style& style) = 0;
};

class FontEngine {
public:
    virtual ~FontEngine() = default;

    // Throws std::runtime_error when the bytes are no font.
    virtual std::unique_ptr<Typeface> open(std::string bytes) = 0;
};

} // namespace plumwick
