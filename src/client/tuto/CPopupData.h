#pragma once

#include "runtime/io/Xml.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// A tutorial's step that opens a popup: which one, and what it shows. Every text is a dictionary key.
struct CPopupData {
    // The actions.
    static constexpr std::string_view TUTO = "tuto";
    static constexpr std::string_view INVITE = "invite";
    static constexpr std::string_view LIKE = "like";
    static constexpr std::string_view SHARE = "share";

    static CPopupData parseXML(XmlNode element);

    std::string action;
    // The popup's clip.
    std::string liaison;

    // The illustration's clip, the popup's child that holds it, and the text of its own field.
    std::string liaisonAnim;
    std::string contAnim;
    std::string textTuto;
    int sizeTextTuto = 16;

    // The fields of the speech bubble, with the size and the text of each at the same position.
    std::vector<std::string> bubbles;
    std::vector<std::string> sizeTextBubbles;
    std::vector<std::string> textBubbles;

    // The child that closes the popup, and its label.
    std::string button;
    std::string textButton;
};

} // namespace plumwick
