#pragma once

#include "runtime/core/Owner.h"
#include "runtime/core/Singles.h"
#include "runtime/graphics/Geometry.h"
#include "runtime/text/TextFormat.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

class Button;
class DisplayObject;
class TextField;

// One registered format.
struct CTextFormatObject {
    std::string ID;
    TextFormat format;
    bool embedFonts = false;
    std::string antiAliasType;
};

// A label, which may hold markup, with the id of a registered format.
struct CFormattedString {
    std::string value;
    std::string textFormatID;
};

// What screens do to text fields: fonts, named formats, placing and fitting a text, and writing numbers.
// An empty font or anti-alias mode stands for none.
class CTextFormatManager : public Owner {
public:
    // The locale of the device's language.
    static constexpr std::string_view DEFAULT_LOCALE = "i-default";

    CTextFormatManager();
    static CTextFormatManager& getInstance() { return single<CTextFormatManager>(); }

    // No font, or the size -1, keeps what the field has.
    static void applyFontToTextField(TextField& field, std::string_view font, double size = -1);
    // On the first text field of each state.
    static void applyFontToButton(Button& button, std::string_view font, double size = -1);

    // Moves the field so that its text lies five units above the middle of the box, by default its own.
    // Each call moves it again.
    static void centerTextVertically(TextField& field, std::optional<Rect> box = {});
    // Changes the size of the text until it fills the field, and returns that size.
    static double adjustTextSizeToTextField(TextField& field, bool centre = false, double minimum = 6,
                                            double maximum = 50);
    static Rect adjustTextFieldSizeToText(TextField& field);
    static void changeSizeToTextField(TextField& field, double size);
    static void disableTextField(TextField& field);

    // With the separators of a locale such as "en-US".
    static std::string intFormatter(std::int64_t number, std::string_view locale = DEFAULT_LOCALE);
    static std::string numberFormatter(double number, std::string_view locale = DEFAULT_LOCALE,
                                       int fractionDigits = 1);
    static std::string zeroPad(int number, int width);
    // The index counts characters, not bytes.
    static std::string switchCharacterInString(std::string_view text, std::string_view character, int index);

    // A format without a font takes the default font and its embedded flag.
    void registerFormat(std::string_view id, TextFormat format, bool embed = false,
                        std::string_view antiAliasType = {});
    void registerFormatFromScratch(std::string_view id, Colour colour = BLACK, double size = 11,
                                   TextAlign align = TextAlign::LEFT, std::string_view font = {},
                                   bool embed = false, bool bold = false, bool italic = false,
                                   bool underline = false, std::string_view antiAliasType = {});

    // An id that is not registered changes nothing.
    void applyFormat(std::string_view id, TextField& field) const;
    void applyFormatToDisplayObject(std::string_view id, DisplayObject& object) const;
    void applyFormatToButton(std::string_view id, Button& button) const;

    // As markup, into the first text field of each state.
    static void setButtonLabel(Button& button, std::string_view label);
    void setButtonLabel(Button& button, const CFormattedString& label, bool fit = false) const;

    const std::string& defaultFont() const { return m_defaultFont; }
    bool defaultFontIsEmbed() const { return m_defaultFontIsEmbed; }
    void setDefaultFont(std::string_view font, bool embed = false);
    const std::string& defaultAntiAliasType() const { return m_defaultAntiAliasType; }
    void setDefaultAntiAliasType(std::string_view type) { m_defaultAntiAliasType = type; }

private:
    std::map<std::string, CTextFormatObject, std::less<>> m_formats;
    std::string m_defaultFont = "Arial";
    bool m_defaultFontIsEmbed = false;
    std::string m_defaultAntiAliasType = "normal";
};

} // namespace plumwick
