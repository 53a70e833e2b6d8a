/*
 * Breaks styled text into lines, places them in a box and paints them. The constructor passes each
 * span to addSpan, which cuts it into words; addWord picks the line, and append joins text of one
 * format into runs. These steps work on the last line, so one must exist before a word is added.
 * place runs once, when the lines are final, and sets baselines, offsets and total size. balanced
 * repeats the whole layout with less room.
 */
#include "runtime/text/TextLayout.h"

#include "runtime/Application.h"
#include "runtime/graphics/Painter.h"
#include "runtime/platform/FontEngine.h"
#include "runtime/text/FontBook.h"
#include "runtime/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plumwick {
namespace {

// Summed widths carry rounding errors, and a line that just fits must not break because of them.
constexpr double WIDTH_TOLERANCE = 0.01;
constexpr int MOST_BALANCED_LINES = 6;
// As multiples of the font size.
constexpr double UNDERLINE_DROP = 0.12;
constexpr double UNDERLINE_THICKNESS = 0.07;

Typeface& faceOf(const TextFormat& format)
{
    return app().fonts().find(format.font);
}

// Up to the next space or line break, or just past a hyphen within it.
std::size_t wordLength(std::string_view text)
{
    const std::size_t end = std::min(text.find_first_of(" \t\n"), text.size());
    // The search starts at the third byte, so "e-mail" and "-5" stay whole, while "well-known"
    // gives 5, for "well-".
    const std::size_t hyphen = text.substr(0, end).find('-', 2);
    return hyphen == std::string_view::npos ? end : hyphen + 1;
}

// A no-break space holds a word together, but not every font has a glyph for it.
std::string withPlainSpaces(std::string_view word)
{
    constexpr std::string_view NO_BREAK_SPACE = "\u00a0";

    std::string plain(word);
    for (auto at = plain.find(NO_BREAK_SPACE); at != std::string::npos; at = plain.find(NO_BREAK_SPACE, at)) {
        plain.replace(at, NO_BREAK_SPACE.size(), " ");
    }
    return plain;
}

double shareOfSlack(TextAlign align)
{
    return align == TextAlign::LEFT ? 0 : (align == TextAlign::CENTER ? 0.5 : 1);
}

} // namespace

double measureText(std::string_view text, const TextFormat& format)
{
    return text.empty() ? 0 : faceOf(format).advance(std::string(text)) * format.size;
}

TextLayout::TextLayout(const std::vector<TextSpan>& spans, Settings settings)
    : m_settings(std::move(settings))
{
    for (const TextSpan& span : spans) {
        TextFormat format = span.appliedTo(m_settings.format);
        format.size *= m_settings.shrink;
        // Empty spans open no line, so a layout without text has no lines and a height of 0.
        if (m_lines.empty() && !span.text.empty()) {
            startLine(format.size);
        }
        addSpan(span.text, format);
    }
    // A final line break opens no new line.
    if (m_lines.size() > 1 && m_lines.back().runs.empty()) {
        m_lines.pop_back();
    }
    place();
}

TextLayout TextLayout::balanced(const std::vector<TextSpan>& spans) const
{
    TextLayout best = *this;
    while (best.lineCount() > 1 && best.lineCount() <= MOST_BALANCED_LINES && best.m_width > 1) {
        Settings narrower = m_settings;
        // Leaves 1 less room than the widest line takes: with a width of 300 and a widest line of
        // 280, the margin is 21 and the room 279.
        narrower.margin = m_settings.width - best.m_width + 1;
        TextLayout next(spans, narrower);
        // Each accepted layout is narrower than the one before, so the loop ends.
        if (next.lineCount() > lineCount() || next.splitsWord() || next.m_width >= best.m_width) {
            break;
        }
        best = std::move(next);
    }
    return best;
}

void TextLayout::addSpan(std::string_view text, const TextFormat& format)
{
    while (!text.empty()) {
        const std::size_t length = wordLength(text);
        if (length > 0) {
            addWord(withPlainSpaces(text.substr(0, length)), format);
        } else if (text.front() == '\n') {
            startLine(format.size);
        } else {
            m_spaces += ' ';
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
}

bool TextLayout::hasRoomFor(double width) const
{
    return !m_settings.wraps ||
           m_lines.back().width() + width <= m_settings.width - m_settings.margin + WIDTH_TOLERANCE;
}

void TextLayout::addWord(std::string_view word, const TextFormat& format)
{
    const double width = measureText(word, format);
    // With room for 100, a line of 70, a space of 5 and a word of 30 need 105. The word moves
    // down, and startLine drops the space.
    if (!m_lines.back().runs.empty() && !hasRoomFor(measureText(m_spaces, format) + width)) {
        startLine(format.size);
    }
    append(std::exchange(m_spaces, {}), format);
    if (hasRoomFor(width)) {
        append(word, format);
    } else {
        addSplitWord(word, format);
    }
}

void TextLayout::addSplitWord(std::string_view word, const TextFormat& format)
{
    m_splitsWord = true;
    while (!word.empty()) {
        const std::string_view character = word.substr(0, nextCharacter(word, 0));
        // An empty line takes its character however narrow the box is, so no blank lines arise
        // here.
        if (!m_lines.back().runs.empty() && !hasRoomFor(measureText(character, format))) {
            startLine(format.size);
        }
        append(character, format);
        word.remove_prefix(character.size());
    }
}

void TextLayout::append(std::string_view text, const TextFormat& format)
{
    if (text.empty()) {
        return;
    }
    Line& line = m_lines.back();
    if (line.runs.empty() || line.runs.back().format != format) {
        // The first run replaces the size given to startLine, which therefore counts only for a
        // line that stays blank.
        line.size = line.runs.empty() ? format.size : std::max(line.size, format.size);
        line.runs.push_back({"", format, line.width()});
    }
    line.runs.back().text += text;
    line.runs.back().width += measureText(text, format);
}

void TextLayout::startLine(double size)
{
    m_spaces.clear();
    m_lines.push_back({.size = size});
}

void TextLayout::place()
{
    for (Line& line : m_lines) {
        // m_height is still the top of this line. At size 20, leading 1.2 and a cap height of 0.7,
        // the line is 24 high and its capitals 14; the baseline lies 19 down, with 5 free above
        // and below the capitals.
        const double lineHeight = line.size * m_settings.leading;
        // Capitals stand in the middle of the line, so that a label looks centred on its button.
        line.baseline = m_height + (lineHeight + faceOf(m_settings.format).capHeight() * line.size) / 2;
        // Negative for a centred line that is wider than the box: 120 in 100 starts at -10.
        line.x = (m_settings.width - line.width()) * shareOfSlack(m_settings.format.align);
        m_width = std::max(m_width, line.width());
        m_height += lineHeight;
    }
}

double TextLayout::tightHeight() const
{
    // Two lines of size 10 at leading 1.5 are 30 high, and 25 here. A leading below 1 takes
    // nothing off.
    return m_lines.empty() ? 0 : m_height - m_lines.back().size * std::max(m_settings.leading - 1, 0.0);
}

Rect TextLayout::extent() const
{
    return {(m_settings.width - m_width) * shareOfSlack(m_settings.format.align), 0, m_width, m_height};
}

void TextLayout::paint(Painter& painter, const Brush& brush) const
{
    const double density = brush.transform.a;
    for (const Line& line : m_lines) {
        for (const Run& run : line.runs) {
            const TextFormat& format = run.format;
            const Point start = brush.transform.map(Point{line.x + run.x, line.baseline});
            const double size = format.size * density;
            // Runs outside the clip are skipped before their glyphs are drawn. The test allows one
            // font size above and below the baseline.
            if (Rect{start.x, start.y - size, run.width * density, 2 * size}
                    .intersected(brush.clip)
                    .empty()) {
                continue;
            }
            const Brush ink{{}, brush.clip, 1, format.colour};
            const auto [image, origin] = faceOf(format).draw(run.text, {size, format.bold, format.italic});
            Rect area = image.rect();
            // The glyphs are drawn at their final size, so the image is placed unscaled, with its
            // origin on the rounded start.
            area.x = std::round(start.x) - origin.x;
            area.y = std::round(start.y) - origin.y;
            painter.drawImage(image, image.rect(), area, ink);
            if (format.underline) {
                const Rect bar{start.x, start.y + UNDERLINE_DROP * size, run.width * density,
                               std::max(1.0, UNDERLINE_THICKNESS * size)};
                painter.fill(bar, ink);
            }
        }
    }
}

} // namespace plumwick
