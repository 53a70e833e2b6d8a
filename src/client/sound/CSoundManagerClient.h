#pragma once

#include "framework/sound/CSoundManager.h"

namespace plumwick {

// The game's one sound manager. Screens reach it through `CAudioManagerClient`.
class CSoundManagerClient : public CSoundManager {
public:
    CSoundManagerClient();
    static CSoundManagerClient& getInstance() { return single<CSoundManagerClient>(); }

    // Sets one sound's volume outright, whatever that of its group.
    void setVolumeFx(double volume, std::string_view id);
};

} // namespace plumwick
