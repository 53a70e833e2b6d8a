/*
 * Builds the type name of a notice from its kind and whether it failed.
 */
#include "runtime/services/GameServices.h"

#include <array>

namespace plumwick {

std::string GameServices::Notice::type() const
{
    // Must follow the order of Kind, whose value is the index: UNLOCK is 3, so a failed one gives
    // "unlock_failed".
    static constexpr auto NAMES = std::to_array<std::string_view>(
        {"sign_in", "sign_out", "score_submission", "unlock", "view_opened", "view_closed",
         "achievements_load", "leaderboards_load", "scores_load"});
    return std::string(NAMES.at(static_cast<std::size_t>(kind))) + (failed ? "_failed" : "");
}

} // namespace plumwick
