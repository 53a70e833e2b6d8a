#pragma once

#include "runtime/core/Singles.h"

namespace plumwick {

// PENDING
// The director of tutorials and dialogues.
class CTutoManager {
public:
    static CTutoManager& getInstance() { return single<CTutoManager>(); }

    void resetArrayTuto() {}
    void showTutoDebug(std::string_view /*id*/) {}
};

} // namespace plumwick
