#pragma once

#include "framework/text/Replacement.h"

namespace plumwick {

// The short way to `CDictionaryManager::getContentFromCommonDIco`.
//
//     translate("OBJECTIVE_WALLS", {{"[NB_WALLS]", 4}})
std::string translate(std::string_view key, const Replacements& pairs = {});

} // namespace plumwick
