#pragma once

#include <string>
#include <string_view>

namespace plumwick {

class CLevelDescClient;

// Marks the play as helped, tells the tracker which booster the level has in that slot, and answers its id.
std::string recordBoosterUse(const CLevelDescClient& level, std::string_view slot);

} // namespace plumwick
