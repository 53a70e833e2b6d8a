/*
 * Lays out text in a box and draws it from a kept image. Setters that affect the layout go through
 * reflow, which drops both layout and image; each is made again when next asked for, the layout by
 * layout() and the image by rasterFor() while painting. The image can also be made ahead:
 * letteringAhead returns a job that owns all it needs, and keepLettering takes its result if no
 * reflow came between. Keys and typing end in edit or setCaret, and edit replaces the whole text.
 */
#include "runtime/display/TextField.h"

#include "runtime/events/KeyEvent.h"
#include "runtime/graphics/ImagePainter.h"
#include "runtime/graphics/Outline.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plumwick {
namespace {

// In steps of 5 from 100 down to 70, a text is laid out at most seven times.
constexpr int SMALLEST_PERCENT = 70;
constexpr int SHRINK_STEP_PERCENT = 5;
constexpr double FIT_TOLERANCE = 0.5;
// No field holds more, so that a huge text from outside cannot stall a frame.
constexpr std::size_t MAX_TEXT_BYTES = 16384;
// While its size is changing, text is stretched by up to this factor rather than drawn anew.
constexpr double RASTER_REUSE_FACTOR = 1.5;
constexpr double MAX_RASTER_PIXELS = 4096;
// Room for accents and descenders, as a multiple of the font size.
constexpr double OVERHANG = 0.3;

// Of "\r\n" only the "\r" is dropped, as its "\n" follows in the next round, and a lone "\r"
// becomes "\n": "a\r\nb\rc" gives "a\nb\nc". Zero bytes are left out. The result is never longer
// than the input.
std::string withPlainBreaks(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) != "\r\n" && text[i] != '\0') {
            plain += text[i] == '\r' ? '\n' : text[i];
        }
    }
    return plain;
}

// The tolerance is relative to b, so with b at 0 no positive a is nearly equal; keepLettering
// relies on this.
bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-4 * b;
}

} // namespace

// The lettered image, the area it covers in the field's units and its pixels per unit. The last
// field is the density the latest drawing asked for, which may differ from the image's own.
struct TextField::Raster {
    Image image;
    Rect area;
    double density = 1;
    double lastWanted = 1;
};

TextField::TextField(double width, double height) : m_width(width), m_height(height) {}

TextField::~TextField() = default;

void TextField::setText(std::string_view text)
{
    setSpans({TextSpan{std::string(text)}});
}

void TextField::setHtml(std::string_view html)
{
    setSpans(parseHtml(html));
}

void TextField::setSpans(std::vector<TextSpan> spans)
{
    m_text.clear();
    for (TextSpan& span : spans) {
        // The limit holds for all spans together: each gets the room that the earlier ones left,
        // and later ones end up empty once it is used up. As the conversion never lengthens a
        // span, the subtraction cannot go below zero.
        span.text = withPlainBreaks(std::string_view(span.text).substr(0, MAX_TEXT_BYTES - m_text.size()));
        m_text += span.text;
    }
    m_spans = std::move(spans);
    m_caret = m_text.size();
    reflow();
}

void TextField::setFormat(TextFormat format)
{
    if (format != m_format) {
        m_format = std::move(format);
        reflow();
    }
}

void TextField::setColour(Colour colour)
{
    TextFormat format = m_format;
    format.colour = colour;
    setFormat(std::move(format));
}

void TextField::setOutline(Colour colour, double width)
{
    m_outlineColour = colour;
    m_outlineWidth = width;
    reflow();
}

void TextField::setVerticalAlign(VerticalAlign align)
{
    m_verticalAlign = align;
    reflow();
}

void TextField::setLeading(double leading)
{
    m_leading = leading;
    reflow();
}

void TextField::setWraps(bool wraps)
{
    m_wraps = wraps;
    reflow();
}

void TextField::setShrinks(bool shrinks)
{
    m_shrinks = shrinks;
    reflow();
}

void TextField::setWidth(double width)
{
    m_width = width;
    reflow();
}

void TextField::setHeight(double height)
{
    m_height = height;
    reflow();
}

void TextField::reflow()
{
    // Letterings made ahead carry the count they were planned under, so raising it makes those
    // still under way out of date.
    ++m_layouts;
    m_layout.reset();
    m_raster.reset();
    invalidate();
}

const TextLayout& TextField::layout() const
{
    if (m_layout) {
        return *m_layout;
    }
    // With 100 as the smallest, the loop below runs once: an editable field keeps its full size
    // however long its text grows.
    const int smallest = m_shrinks && !m_editable ? SMALLEST_PERCENT : 100;
    for (int percent = 100; percent >= smallest; percent -= SHRINK_STEP_PERCENT) {
        m_layout = std::make_unique<TextLayout>(
            m_spans,
            TextLayout::Settings{m_format, m_width, m_leading, percent / 100.0, m_wraps && !m_editable});
        // The layout is already set here, so the call to layout() inside fits() returns at once
        // instead of recursing. If no size fits, the last and smallest layout stays.
        if (fits() && !m_layout->splitsWord()) {
            break;
        }
    }
    if (m_format.align == TextAlign::CENTER) {
        *m_layout = m_layout->balanced(m_spans);
    }
    return *m_layout;
}

double TextField::textWidth() const
{
    return layout().width();
}

double TextField::textHeight() const
{
    return layout().height();
}

int TextField::lineCount() const
{
    return std::max(layout().lineCount(), 1);
}

bool TextField::fits() const
{
    return layout().width() <= m_width + FIT_TOLERANCE && layout().tightHeight() <= m_height + FIT_TOLERANCE;
}

Rect TextField::textBounds() const
{
    return Matrix::translation(0, textTop()).map(layout().extent());
}

double TextField::shrink() const
{
    return layout().shrink();
}

bool TextField::splitsWord() const
{
    return layout().splitsWord();
}

double TextField::textTop() const
{
    const double slack = m_height - textHeight();
    // Several lines that do not fit start at the top, so that the beginning shows. A single line
    // keeps its alignment even when its slack is negative: a height of 26 in a box of 20 puts a
    // middle-aligned one at -3.
    if (m_verticalAlign == VerticalAlign::TOP || (!fits() && lineCount() > 1)) {
        return 0;
    }
    return m_verticalAlign == VerticalAlign::MIDDLE ? slack / 2 : slack;
}

Rect TextField::paintedBounds() const
{
    if (m_text.empty()) {
        return localBounds();
    }
    // The lettering is cut to whole pixels, two more each way.
    const double slack = 3 / (m_raster ? m_raster->density : 1);
    const double margin = m_outlineWidth + OVERHANG * m_format.size + slack;
    return localBounds().united(textBounds().intersected(localBounds()).grown(margin, margin));
}

const TextField::Raster& TextField::rasterFor(double density) const
{
    if (m_raster) {
        // Steady means that two drawings in a row asked for the same density. With an image of
        // density 2, a drawing at 2.4 and then one at 2.5 stretch it, as 1.25 is below 1.5; a
        // second one at 2.5 is steady and letters anew. A factor of 1.5 or more letters anew at
        // once.
        const bool steady = nearlyEqual(density, std::exchange(m_raster->lastWanted, density));
        const double factor = density / m_raster->density;
        if (nearlyEqual(factor, 1) ||
            (!steady && factor < RASTER_REUSE_FACTOR && factor > 1 / RASTER_REUSE_FACTOR)) {
            return *m_raster;
        }
    }
    const Plan plan = planFor(density);
    m_raster = std::make_unique<Raster>(Raster{letter(layout(), plan), plan.area, density, density});
    return *m_raster;
}

TextField::Plan TextField::planFor(double density) const
{
    const double margin = m_outlineWidth + OVERHANG * m_format.size;
    Rect area = textBounds().intersected(localBounds()).grown(margin, margin);
    // The corner is moved out to a whole pixel: at density 2, -3.3 becomes -3.5. This shift and
    // the cut to whole numbers below each lose less than a pixel, which the 2 added to the size
    // makes up for.
    area.x = std::floor(area.x * density) / density;
    area.y = std::floor(area.y * density) / density;
    const PixelSize size{static_cast<int>(std::min(area.width * density + 2, MAX_RASTER_PIXELS)),
                         static_cast<int>(std::min(area.height * density + 2, MAX_RASTER_PIXELS))};
    // Worked out from the final pixel size, so that the image maps onto its area at exactly this
    // density; where the limit applied, the text is cut off rather than squeezed.
    area.width = size.width / density;
    area.height = size.height / density;
    return {.area = area,
            .size = size,
            .toPixels = Matrix::scaling(density, density) * Matrix::translation(-area.x, textTop() - area.y),
            .outlineColour = m_outlineColour,
            .outlineWidth = m_outlineWidth * density};
}

// Reads nothing but its arguments, which is what lets a job from letteringAhead run it on another
// thread.
Image TextField::letter(const TextLayout& layout, const Plan& plan)
{
    Image image(plan.size.width, plan.size.height);
    ImagePainter painter(image);
    layout.paint(painter, {plan.toPixels, image.rect()});
    if (plan.outlineWidth > 0) {
        addOutline(image, plan.outlineColour, plan.outlineWidth);
    }
    return image;
}

std::function<TextField::Lettering()> TextField::letteringAhead(double density) const
{
    if (m_text.empty() || density * m_format.size < 1 || (m_raster && m_raster->density >= density)) {
        return {};
    }
    // Plan, layout and count are captured as copies, so the job does not touch the field, which
    // may change or go away while it runs.
    return [plan = planFor(density), layout = layout(), density, layouts = m_layouts] {
        return Lettering{letter(layout, plan), plan.area, density, layouts};
    };
}

void TextField::keepLettering(Lettering lettering) const
{
    if (lettering.layout != m_layouts || (m_raster && m_raster->density >= lettering.density)) {
        return;
    }
    // Not a size it is drawn at, so that the next drawing takes it while the size still changes.
    m_raster = std::make_unique<Raster>(
        Raster{std::move(lettering.image), lettering.area, lettering.density, /*lastWanted=*/0});
}

void TextField::paint(Painter& painter, const Brush& brush) const
{
    if (m_focused && m_editable) {
        paintCaret(painter, brush);
    }
    const double density = brush.transform.magnification();
    // Lettering smaller than one pixel is not drawn; letteringAhead makes the same test, so none
    // is prepared for it.
    if (m_text.empty() || density * m_format.size < 1) {
        return;
    }
    const Raster& raster = rasterFor(density);
    Brush placed = brush;
    // At its own density the image is placed on whole pixels, as smoothing across half of one
    // would blur it.
    if (nearlyEqual(density, raster.density)) {
        placed.transform.tx = std::round(placed.transform.tx);
        placed.transform.ty = std::round(placed.transform.ty);
    } else {
        // Stretched for now: one more drawing makes it sharp once its size has settled.
        repaintLater();
    }
    painter.drawImage(raster.image, raster.image.rect(), raster.area, placed);
}

void TextField::paintCaret(Painter& painter, const Brush& brush) const
{
    const double x = layout().extent().x + measureText(std::string_view(m_text).substr(0, m_caret), m_format);
    Brush ink = brush;
    ink.tint = m_format.colour;
    painter.fill({x, m_text.empty() ? 0 : textTop(), 1, m_format.size * m_leading}, ink);
}

void TextField::setEditable(bool editable)
{
    m_editable = editable;
    // Wrapping and shrinking are both off while the field is editable, so the layout depends on
    // this.
    reflow();
}

void TextField::setFocused(bool focused)
{
    m_focused = focused;
    invalidate();
}

void TextField::setCaret(std::size_t position)
{
    m_caret = std::min(position, m_text.size());
    invalidate();
}

void TextField::type(std::string_view typed)
{
    std::string line(typed);
    // Line breaks and tabs are dropped, as the field is one line. The cast keeps the bytes of
    // UTF-8 characters beyond ASCII, which would count as negative where char is signed.
    std::erase_if(line, [](char character) { return static_cast<unsigned char>(character) < ' '; });
    edit(m_caret, m_caret, line);
}

void TextField::press(const KeyEvent& key)
{
    switch (key.code) {
    case KeyEvent::BACKSPACE:
        return edit(previousCharacter(m_text, m_caret), m_caret, "");
    case KeyEvent::DELETE:
        return edit(m_caret, nextCharacter(m_text, m_caret), "");
    case KeyEvent::LEFT:
        return setCaret(previousCharacter(m_text, m_caret));
    case KeyEvent::RIGHT:
        return setCaret(nextCharacter(m_text, m_caret));
    case KeyEvent::HOME:
        return setCaret(0);
    case KeyEvent::END:
        return setCaret(m_text.size());
    default:
        return;
    }
}

void TextField::edit(std::size_t from, std::size_t to, std::string_view replacement)
{
    if (!m_editable || (from == to && replacement.empty())) {
        return;
    }
    // The text comes first, since setting it moves the caret to the end: "X" typed at 2 in "abcd"
    // gives "abXcd" with the caret at 3. Formatting from markup is lost, as the new text is a
    // single span.
    setText(std::string(m_text).replace(from, to - from, replacement));
    setCaret(from + replacement.size());
    // Sent last, so that listeners find the new text and caret in place.
    dispatch(CHANGED);
}

} // namespace plumwick
