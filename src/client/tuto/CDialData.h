#pragma once

#include "runtime/io/Xml.h"

#include <string>
#include <vector>

namespace plumwick {

// One line of a dialogue.
struct CDialData {
    static CDialData parseXML(XmlNode element);

    // For the file's reader only: lines play in the order in which they stand.
    int id = 0;
    // Dictionary keys of the line and of the label of `bt_next`.
    std::string idText;
    std::string idTextButton;
    int sizeText = 25;
    // The buttons that do not end this line.
    bool disableBtNext = false;
    bool disableBtEmpty = false;
    // The type and the data of the event that goes on the bus when the player taps past the line, if any.
    std::string action;
    std::string target;
};

// A tutorial's step that plays a dialogue: its clip, and a line for each of the clip's stops.
struct DialogueData {
    std::string liaison;
    std::vector<CDialData> dial;
};

} // namespace plumwick
