#pragma once

#include "runtime/io/Xml.h"

#include <string>

namespace plumwick {

// A currency as the entities file defines it.
struct CCurrencyData {
    CCurrencyData() = default;
    explicit CCurrencyData(XmlNode element);

    int max = 0;
    std::string icon;
    std::string title;
    int nbDefault = 0;
    int timeReload = 0;
    std::string desc;
};

} // namespace plumwick
