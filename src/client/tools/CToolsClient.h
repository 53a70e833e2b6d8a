#pragma once

#include "client/config/Constants.h"
#include "framework/text/Replacement.h"

#include <array>
#include <string>
#include <string_view>

namespace plumwick {

class Button;
class TextField;

// Small services for views: dictionary texts in fields and on buttons, and countdown figures. A key that the
// dictionary lacks is shown as it is; a number or a finished text goes through `setPlainText`, which never
// looks it up.
class CToolsClient {
public:
    CToolsClient() = delete;

    // Gives a field the game's font and a dictionary text.
    //
    //     CToolsClient::setText(clip.text("header.txt"), "OBJ_WALL", {{"[NB_WALLS]", 4}});
    static void setText(TextField& field, std::string_view key, const Replacements& pairs = {},
                        std::string_view font = Constants::FONT_1);
    // The same for a button's label, in all its states.
    static void setLabel(Button& button, std::string_view key, const Replacements& pairs = {},
                         std::string_view fieldName = "txt");
    // Gives a field the game's font and a text as it stands, such as a number.
    static void setPlainText(TextField& field, std::string_view text);
    static void setPlainLabel(Button& button, std::string_view text, std::string_view fieldName);

    // The art decides the size of a label, so `size` is not read.
    static void formatTextInButton(Button& button, std::string_view fieldName, int size, std::string_view key,
                                   std::string_view font = Constants::FONT_1);
    // For a label that lies within the second child of each state.
    static void formatTextInClipInButton(Button& button, std::string_view fieldName, int size,
                                         std::string_view key, std::string_view font = Constants::FONT_1);
    // Does nothing: the art decides the colour too.
    static void changeColorTextInButton(Button& /*button*/, std::string_view /*fieldName*/,
                                        unsigned /*colour*/)
    {}
    static void underLineTextInButton(Button& button, std::string_view fieldName);

    // Days, hours, minutes and seconds, each of at least two digits.
    static std::array<std::string, 4> convertSecondsToDDHHMMSS(int seconds);

    static bool isFullScreen();
};

} // namespace plumwick
