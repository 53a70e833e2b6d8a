#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/Image.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextFormat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plumwick {

class KeyEvent;
class TextLayout;

// UTF-8 text in a box whose top left corner is the origin. The text wraps, and where it still does not fit
// it shrinks, down to 70 % of its size. Every kind of line break is kept as "\n".
class TextField : public DisplayObject {
public:
    // Sent on an editable field after the player has changed its text.
    static constexpr std::string_view CHANGED = "text_changed";

    enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

    explicit TextField(double width = 100, double height = 100);
    ~TextField() override;

    // Without markup.
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    void setHtml(std::string_view html);

    // Of the present text and of text set later; markup changes it only for its own stretch.
    const TextFormat& format() const { return m_format; }
    void setFormat(TextFormat format);
    void setColour(Colour colour);

    void setOutline(Colour colour, double width);
    void setVerticalAlign(VerticalAlign align);
    // The distance between lines, as a multiple of the size.
    void setLeading(double leading);
    void setWraps(bool wraps);
    void setShrinks(bool shrinks);

    void setWidth(double width) override;
    void setHeight(double height) override;

    // The text as it is laid out, in the field's own units.
    double textWidth() const;
    double textHeight() const;
    int lineCount() const;
    // Whether all of it shows inside the box.
    bool fits() const;
    // Around the lines.
    Rect textBounds() const;
    // What it took to get the text in: the share of its size that is left, and a word cut in the middle.
    double shrink() const;
    bool splitsWord() const;

    // An editable field is one line, takes touches, and receives typing while it has the stage's focus.
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    // Counted in bytes. Setting the text puts the caret at its end.
    std::size_t caret() const { return m_caret; }
    void setCaret(std::size_t position);

    // Kept for the code that sets them: every font is embedded and smoothed, and no text can be selected.
    bool embedFonts = false;
    bool selectable = true;
    std::string antiAliasType = "normal";

    // For the runtime.
    void type(std::string_view typed);
    void press(const KeyEvent& key);
    void setFocused(bool focused);
    Rect localBounds() const override { return {0, 0, m_width, m_height}; }
    // With the outline, the accents and the descenders, which may reach beyond the field.
    Rect paintedBounds() const override;
    bool isInteractive() const override { return m_editable; }

    // The text lettered ahead of time, for a field that will be shown larger than now.
    struct Lettering {
        Image image;
        Rect area;
        double density = 0;
        std::uint64_t layout = 0;
    };
    // What letters the text at this density, which may run on any thread; empty when the field is lettered
    // as finely already.
    std::function<Lettering()> letteringAhead(double density) const;
    // Keeps what that made, unless the text has been laid out anew since: the drawings that follow draw it
    // from that until its size settles.
    void keepLettering(Lettering lettering) const;

protected:
    void paint(Painter& painter, const Brush& brush) const override;

private:
    struct Raster;

    void setSpans(std::vector<TextSpan> spans);
    void edit(std::size_t from, std::size_t to, std::string_view replacement);
    void reflow();
    const TextLayout& layout() const;
    double textTop() const;
    struct Plan {
        Rect area;
        PixelSize size;
        Matrix toPixels;
        Colour outlineColour;
        double outlineWidth = 0;
    };

    const Raster& rasterFor(double density) const;
    Plan planFor(double density) const;
    static Image letter(const TextLayout& layout, const Plan& plan);
    void paintCaret(Painter& painter, const Brush& brush) const;

    double m_width;
    double m_height;
    std::string m_text;
    std::vector<TextSpan> m_spans;
    TextFormat m_format;
    Colour m_outlineColour = BLACK;
    double m_outlineWidth = 0;
    double m_leading = 1.15;
    VerticalAlign m_verticalAlign = VerticalAlign::TOP;
    bool m_wraps = true;
    bool m_shrinks = true;
    bool m_editable = false;
    bool m_focused = false;
    std::size_t m_caret = 0;
    mutable std::unique_ptr<TextLayout> m_layout;
    mutable std::unique_ptr<Raster> m_raster;
    // Counts the layouts made anew.
    std::uint64_t m_layouts = 0;
};

} // namespace plumwick
