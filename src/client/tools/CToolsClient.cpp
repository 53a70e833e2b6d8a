/*
 * Puts texts into fields and on buttons, and splits a duration into figures. The button functions
 * walk through the button's states, look up the named field in each and pass it on to `setText` or
 * `setPlainText`, so that the label reads the same whichever state is showing. Nothing is kept
 * between calls.
 */
#include "client/tools/CToolsClient.h"

#include "framework/text/CTextFormatManager.h"
#include "framework/text/Translate.h"
#include "runtime/Application.h"
#include "runtime/display/Button.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <algorithm>

namespace plumwick {

void CToolsClient::setText(TextField& field, std::string_view key, const Replacements& pairs,
                           std::string_view font)
{
    CTextFormatManager::applyFontToTextField(field, font);
    field.setText(translate(key, pairs));
}

void CToolsClient::setLabel(Button& button, std::string_view key, const Replacements& pairs,
                            std::string_view fieldName)
{
    for (const auto& state : button.states()) {
        setText(state->text(fieldName), key, pairs);
    }
}

void CToolsClient::setPlainText(TextField& field, std::string_view text)
{
    CTextFormatManager::applyFontToTextField(field, Constants::FONT_1);
    field.setText(text);
}

void CToolsClient::setPlainLabel(Button& button, std::string_view text, std::string_view fieldName)
{
    for (const auto& state : button.states()) {
        setPlainText(state->text(fieldName), text);
    }
}

void CToolsClient::formatTextInButton(Button& button, std::string_view fieldName, int /*size*/,
                                      std::string_view key, std::string_view font)
{
    for (const auto& state : button.states()) {
        setText(state->text(fieldName), key, {}, font);
    }
}

void CToolsClient::formatTextInClipInButton(Button& button, std::string_view fieldName, int /*size*/,
                                            std::string_view key, std::string_view font)
{
    for (const auto& state : button.states()) {
        // The cast is to a reference, so a second child that is not a container throws
        // `std::bad_cast`.
        setText(dynamic_cast<Container&>(state->childAt(1)).text(fieldName), key, {}, font);
    }
}

void CToolsClient::underLineTextInButton(Button& button, std::string_view fieldName)
{
    for (const auto& state : button.states()) {
        TextField& field = state->text(fieldName);
        // The change is made on a copy of the field's own format, which is then set back, so that
        // the rest of the format stays as it was.
        TextFormat format = field.format();
        format.underline = true;
        field.setFormat(format);
    }
}

std::array<std::string, 4> CToolsClient::convertSecondsToDDHHMMSS(int seconds)
{
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    constexpr int DAY = 24 * HOUR;

    const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    // A countdown that has run out may come in below zero and then reads as zero.
    const int total = std::max(seconds, 0);
    // Each remainder drops the larger units. 93784 seconds give 1 day; 93784 % DAY is 7384, so 2
    // hours; 93784 % HOUR is 184, so 3 minutes; and 4 seconds are left: "01", "02", "03", "04".
    // Days have no upper limit, so 100 days give "100".
    return {twoDigits(total / DAY), twoDigits(total % DAY / HOUR), twoDigits(total % HOUR / MINUTE),
            twoDigits(total % MINUTE)};
}

bool CToolsClient::isFullScreen()
{
    return app().stage().displayState() == Stage::DisplayState::FULL_SCREEN;
}

} // namespace plumwick
