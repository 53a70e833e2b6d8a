/*
 * Sets fonts, sizes and positions on text fields and button labels, keeps named formats, and
 * writes numbers for a locale. Formats are stored under an id and copied onto fields when they are
 * applied, so registering must come before applying. Fitting changes the size in steps and
 * measures the field again after each one. The button methods work on the down, over and up states
 * alike. The object's only own state is the table of formats and the defaults used to fill gaps at
 * registration.
 */
#include "framework/text/CTextFormatManager.h"

#include "runtime/Application.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/text/Utf8.h"

#include <fmt/format.h>

#include <cmath>

namespace plumwick {

namespace {

constexpr std::string_view ADVANCED = "advanced";
// The room that a fitted text keeps to the sides of its field.
constexpr double MARGIN = 5;

struct Separators {
    std::string_view group;
    std::string_view decimal;
};

Separators separatorsOf(std::string_view locale)
{
    if (locale == CTextFormatManager::DEFAULT_LOCALE) {
        locale = app().options().language;
    }
    // Both "fr-CA" and "fr_CA" give "fr", and a locale without a region is taken whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("-_"));
    if (language == "fr") {
        // A no-break space keeps the number from being split over two lines.
        return {"\u00A0", ","};
    }
    if (language == "de" || language == "es" || language == "it") {
        return {".", ","};
    }
    return {",", "."};
}

// From a plain decimal text such as "-1234.5".
std::string localised(std::string number, std::string_view locale)
{
    const Separators separators = separatorsOf(locale);
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // The end of the integer part, which is the whole length when there is no decimal point.
    std::size_t at = std::min(number.find('.'), number.size());
    if (at < number.size()) {
        number.replace(at, 1, separators.decimal);
    }
    // Groups go in from right to left, so an insertion never shifts a place still to come. For
    // "de", "-1234567.5" becomes "-1234.567,5" and then "-1.234.567,5". Counting from the first
    // digit keeps a separator from following the minus, so "-123" stays as it is.
    while (at > firstDigit + 3) {
        at -= 3;
        number.insert(at, separators.group);
    }
    return number;
}

std::array<Container*, 3> statesOf(const Button& button)
{
    return {&button.downState(), &button.overState(), &button.upState()};
}

// The first text field of each state that has one.
std::vector<TextField*> labelsOf(const Button& button)
{
    std::vector<TextField*> labels;
    for (Container* state : statesOf(button)) {
        // Only direct children are looked at; a field inside a nested container is not found.
        for (const Ref<DisplayObject>& child : state->children()) {
            if (auto* label = dynamic_cast<TextField*>(child.get())) {
                labels.push_back(label);
                break;
            }
        }
    }
    return labels;
}

// Changes the size by `step` for as long as the condition holds and the limit is not reached.
template <class Condition>
void stepSize(TextField& field, double step, double limit, Condition holds)
{
    // Multiplying by the step lets one test serve both directions: growing from 49 towards 50
    // gives 1, shrinking from 7 towards 6 also gives 1, and at the limit it is 0. A size already
    // beyond the limit is not changed. A fractional size may pass the limit by less than one step.
    while (holds() && (limit - field.format().size) * step > 0) {
        CTextFormatManager::changeSizeToTextField(field, field.format().size + step);
    }
}

void fitHeight(TextField& field, double minimum, double maximum)
{
    if (field.height() < field.textHeight()) {
        stepSize(field, -1, minimum, [&] { return field.height() < field.textHeight(); });
    } else {
        // Ends at the first size whose text is at least as high as the field, or at the maximum.
        stepSize(field, 1, maximum, [&] { return field.height() > field.textHeight(); });
    }
}

void fitWidth(TextField& field, double minimum, double maximum)
{
    // A size that wraps the text differently makes its width incomparable with the earlier one, so
    // a change in the number of lines ends the stepping.
    const int lines = field.lineCount();
    const auto spare = [&] { return field.width() - field.textWidth() - MARGIN; };
    if (field.width() < field.textWidth()) {
        stepSize(field, -1, minimum, [&] { return spare() < 0 && field.lineCount() == lines; });
    } else if (field.width() > field.textWidth()) {
        stepSize(field, 1, maximum, [&] { return spare() > 0 && field.lineCount() == lines; });
        // Growing stops only after it has gone too far, so one step is taken back. In a field 100
        // wide, a text of 94 leaves 1 to spare and grows; at 96 it lacks 1 and returns to the
        // former size.
        if ((field.lineCount() > lines || spare() < 0) && field.format().size > minimum) {
            CTextFormatManager::changeSizeToTextField(field, field.format().size - 1);
        }
    }
}

// Moving the field is what places the text, so the field must not place it a second time.
void moveTextDown(TextField& field, double distance)
{
    field.setVerticalAlign(TextField::VerticalAlign::TOP);
    field.setY(field.y() + distance);
}

} // namespace

CTextFormatManager::CTextFormatManager()
{
    refuseSecond<CTextFormatManager>(
        "CTextFormatManager already instanciated. Use CTextFormatManager.getInstance().");
}

void CTextFormatManager::applyFontToTextField(TextField& field, std::string_view font, double size)
{
    field.embedFonts = true;
    field.antiAliasType = ADVANCED;
    field.selectable = false;

    // The format is copied, changed and set as a whole, so that its other properties survive.
    TextFormat format = field.format();
    if (!font.empty()) {
        format.font = font;
    }
    if (size != -1) {
        format.size = size;
    }
    field.setFormat(std::move(format));
}

void CTextFormatManager::applyFontToButton(Button& button, std::string_view font, double size)
{
    for (TextField* label : labelsOf(button)) {
        applyFontToTextField(*label, font, size);
    }
}

void CTextFormatManager::centerTextVertically(TextField& field, std::optional<Rect> box)
{
    constexpr double LIFT = 5;

    // Only the height of the box counts, not its position. A box of 40 and a text of 20 move the
    // field down by 20 / 2 - 5 = 5; a text higher than the box moves it up.
    const double height = box ? box->height : field.height();
    moveTextDown(field, (height - field.textHeight()) / 2 - LIFT);
}

double CTextFormatManager::adjustTextSizeToTextField(TextField& field, bool centre, double minimum,
                                                     double maximum)
{
    field.setShrinks(false);
    if (field.text().empty()) {
        return field.format().size;
    }

    // Compares the proportions of field and text without dividing, so a height of zero does no
    // harm. A field of 200 by 50 with a text of 100 by 40 gives 8000 against 5000: the height is
    // the tighter bound, so the height is fitted.
    const bool widerThanItsText = field.width() * field.textHeight() >= field.textWidth() * field.height();
    if (widerThanItsText) {
        fitHeight(field, minimum, maximum);
    } else {
        fitWidth(field, minimum, maximum);
    }
    if (centre && field.height() > field.textHeight()) {
        moveTextDown(field, (field.height() - field.textHeight()) / 2);
    }
    return field.format().size;
}

Rect CTextFormatManager::adjustTextFieldSizeToText(TextField& field)
{
    field.setShrinks(false);
    // Both sizes are measured before either is set, because a new width could wrap the text
    // differently. A text of 80.2 by 15.5 gives a box of 91 by 21. The box starts at the origin,
    // not at the field's position.
    const Rect box{0, 0, std::ceil(field.textWidth() + 2 * MARGIN), std::ceil(field.textHeight() + MARGIN)};
    field.setWidth(box.width);
    field.setHeight(box.height);
    return box;
}

void CTextFormatManager::changeSizeToTextField(TextField& field, double size)
{
    TextFormat format = field.format();
    format.size = size;
    field.setFormat(std::move(format));
}

void CTextFormatManager::disableTextField(TextField& field)
{
    field.setTouchable(false);
    field.setEditable(false);
    field.selectable = false;
}

std::string CTextFormatManager::intFormatter(std::int64_t number, std::string_view locale)
{
    return localised(std::to_string(number), locale);
}

std::string CTextFormatManager::numberFormatter(double number, std::string_view locale, int fractionDigits)
{
    // A negative precision would make fmt throw, so it counts as 0.
    return localised(fmt::format("{:.{}f}", number, std::max(fractionDigits, 0)), locale);
}

std::string CTextFormatManager::zeroPad(int number, int width)
{
    // The width includes the sign, so -5 at width 3 gives "-05". A longer number is not cut.
    return fmt::format("{:0{}}", number, std::max(width, 1));
}

std::string CTextFormatManager::switchCharacterInString(std::string_view text, std::string_view character,
                                                        int index)
{
    std::string result;
    // Starts before the first character, whose leading byte moves it to 0.
    int position = -1;
    for (const char byte : text) {
        const bool starts = !continuesCharacter(byte);
        position += starts ? 1 : 0;
        // A replaced character is written once, at its leading byte, and its remaining bytes are
        // dropped. In "aéb", index 1 with "x" gives "axb". An index past the end leaves the text
        // as it is.
        if (position != index) {
            result += byte;
        } else if (starts) {
            result += character;
        }
    }
    return result;
}

void CTextFormatManager::registerFormat(std::string_view id, TextFormat format, bool embed,
                                        std::string_view antiAliasType)
{
    // The default's embedded flag goes with its font, so the caller's flag is overruled here. Both
    // are copied now, and a later setDefaultFont does not reach formats already registered.
    if (format.font.empty()) {
        format.font = m_defaultFont;
        embed = m_defaultFontIsEmbed;
    }
    // Registering an id again replaces its format.
    m_formats[std::string(id)] = {std::string(id), std::move(format), embed,
                                  antiAliasType.empty() ? m_defaultAntiAliasType
                                                        : std::string(antiAliasType)};
}

void CTextFormatManager::registerFormatFromScratch(std::string_view id, Colour colour, double size,
                                                   TextAlign align, std::string_view font, bool embed,
                                                   bool bold, bool italic, bool underline,
                                                   std::string_view antiAliasType)
{
    // The values are given by position, so they must follow the order of TextFormat's members.
    registerFormat(id, {std::string(font), size, colour, bold, italic, underline, align}, embed,
                   antiAliasType);
}

void CTextFormatManager::applyFormat(std::string_view id, TextField& field) const
{
    if (const auto found = m_formats.find(id); found != m_formats.end()) {
        field.embedFonts = found->second.embedFonts;
        field.setFormat(found->second.format);
        field.antiAliasType = ADVANCED;
    }
}

void CTextFormatManager::applyFormatToDisplayObject(std::string_view id, DisplayObject& object) const
{
    if (auto* field = dynamic_cast<TextField*>(&object)) {
        applyFormat(id, *field);
    } else if (const Container* container = object.asContainer()) {
        // Goes down through all nested containers. Objects that are neither fields nor containers
        // are left alone.
        for (const Ref<DisplayObject>& child : container->children()) {
            applyFormatToDisplayObject(id, *child);
        }
    }
}

void CTextFormatManager::applyFormatToButton(std::string_view id, Button& button) const
{
    // Unlike setButtonLabel, this reaches every text field in a state, not just the first.
    for (Container* state : statesOf(button)) {
        applyFormatToDisplayObject(id, *state);
    }
}

void CTextFormatManager::setButtonLabel(Button& button, std::string_view label)
{
    for (TextField* field : labelsOf(button)) {
        field->setHtml(label);
    }
}

void CTextFormatManager::setButtonLabel(Button& button, const CFormattedString& label, bool fit) const
{
    for (TextField* field : labelsOf(button)) {
        field->setHtml(label.value);
        // The format must be applied before fitting, since its font and size decide what is
        // measured.
        applyFormat(label.textFormatID, *field);
        if (fit) {
            adjustTextSizeToTextField(*field);
        }
    }
}

void CTextFormatManager::setDefaultFont(std::string_view font, bool embed)
{
    m_defaultFont = font;
    m_defaultFontIsEmbed = embed;
}

} // namespace plumwick
