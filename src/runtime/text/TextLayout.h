#pragma once

#include "runtime/graphics/Colour.h"
#include "runtime/graphics/Geometry.h"
#include "runtime/text/Html.h"

#include <string>
#include <vector>

namespace plumwick {

class Painter;
class Typeface;
struct Brush;

// Text broken into lines and placed, in units that do not depend on the size it is drawn at.
class TextLayout {
public:
    struct Settings {
        TextFormat format;
        double width = 0;
        double leading = 1;
        // Multiplies every font size.
        double shrink = 1;
        bool wraps = true;
        // So much of the width is left unused when lines are broken.
        double margin = 0;
    };

    TextLayout(const std::vector<TextSpan>& spans, Settings settings);

    // The same text on as many lines, made as even as they can be, so that no word is left alone on the last.
    TextLayout balanced(const std::vector<TextSpan>& spans) const;

    double width() const { return m_width; }
    double height() const { return m_height; }
    // Without the leading, of which the first and the last line need none.
    double tightHeight() const;
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    double shrink() const { return m_settings.shrink; }
    // Whether a word was too long for a line of its own.
    bool splitsWord() const { return m_splitsWord; }
    // Around the lines, with the top left corner of the text's box as origin.
    Rect extent() const;

    // The brush must be upright.
    void paint(Painter& painter, const Brush& brush) const;

private:
    struct Run {
        std::string text;
        TextFormat format;
        double x = 0;
        double width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        double size = 0;
        double x = 0;
        double baseline = 0;

        double width() const { return runs.empty() ? 0 : runs.back().x + runs.back().width; }
    };

    void addSpan(std::string_view text, const TextFormat& format);
    void addWord(std::string_view word, const TextFormat& format);
    void addSplitWord(std::string_view word, const TextFormat& format);
    void append(std::string_view text, const TextFormat& format);
    void startLine(double size);
    void place();
    bool hasRoomFor(double width) const;

    Settings m_settings;
    std::vector<Line> m_lines;
    // Spaces count only once a word follows them on the line.
    std::string m_spaces;
    double m_width = 0;
    double m_height = 0;
    bool m_splitsWord = false;
};

// The width of one line of text.
double measureText(std::string_view text, const TextFormat& format);

} // namespace plumwick
