#pragma once

#include "client/tuto/CStepData.h"

#include <string>
#include <vector>

namespace plumwick {

// One tutorial or story scene of the tutorial file (docs/tutorials.md): when it is due, and its steps.
struct CTutoData {
    static CTutoData parseXML(XmlNode element);

    std::string id;
    // The screen that asks for it, and at which moment of which level.
    std::string type;
    std::string show;
    std::string levelId;
    // Forced: due every time, whatever the player has done.
    bool tuto = false;
    std::vector<CStepData> steps;
};

} // namespace plumwick
