#pragma once

#include "runtime/io/Xml.h"

#include <string>

namespace plumwick {

// A tutorial's step that sends a tracker record.
struct CTrackData {
    static CTrackData parseXML(XmlNode element);

    // Category, action and label.
    std::string d1;
    std::string d2;
    std::string d3;
};

} // namespace plumwick
