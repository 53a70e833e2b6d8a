#pragma once

#include "runtime/io/Xml.h"

#include <string>

namespace plumwick {

// A level's objective: its kind, such as "destroyWall", and the number that goes with it.
struct CData {
    static CData parseXml(XmlNode element);

    int wholeValue() const;

    std::string type;
    double value = 0;
};

} // namespace plumwick
