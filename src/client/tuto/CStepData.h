#pragma once

#include "client/tuto/CDialData.h"
#include "client/tuto/CPopupData.h"
#include "client/tuto/CTrackData.h"

#include <string>
#include <string_view>
#include <variant>

namespace plumwick {

// One step of a tutorial.
struct CStepData {
    // The types.
    static constexpr std::string_view TRACK = "track";
    static constexpr std::string_view POPUP = "popup";
    static constexpr std::string_view DIAL = "dial";

    static CStepData parseXML(XmlNode element);

    bool hasKnownType() const { return type == TRACK || type == POPUP || type == DIAL; }

    std::string type;
    // Nothing for a step of another type, or one that lacks its child element.
    std::variant<std::monostate, CTrackData, CPopupData, DialogueData> data;
};

} // namespace plumwick
