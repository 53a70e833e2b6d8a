#pragma once

#include "runtime/io/JsonFwd.h"

#include <string>
#include <string_view>

namespace plumwick {

// The player's results on one level.
struct CSaveLevel {
    explicit CSaveLevel(std::string_view levelId = "") : idLevel(levelId) {}

    static CSaveLevel fromObjectWS(std::string_view levelId, const Json& saved);
    Json getObject() const;

    std::string idLevel;
    // The best win, in seconds and in taps; 0 means none yet.
    int time = 0;
    int hits = 0;
    int badges = 0;
    // Losses, quits and bought solutions.
    int nbFail = 0;
    // Whether a story was posted in this run. These are not saved.
    bool publishExplicitlyOGIntro = false;
    bool publishExplicitlyOGExtro = false;
};

} // namespace plumwick
