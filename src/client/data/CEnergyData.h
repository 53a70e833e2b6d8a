#pragma once

#include "client/data/CCurrencyData.h"

namespace plumwick {

// The energy settings of the entities file: a currency that refills by one point every `timeReload`
// milliseconds.
struct CEnergyData : CCurrencyData {
    // A margin added to the file's reload time.
    static constexpr int TIME_SECURE_SERVER = 5000;

    CEnergyData() = default;
    explicit CEnergyData(XmlNode element);
};

} // namespace plumwick
