#pragma once

#include <string>
#include <string_view>

namespace plumwick {

class CLevelDescClient;

// The linkage name of a level's background within its chapter's movie, such as "GAME_BG_1_OPTIM". A level may
// name its own; otherwise each third of the chapter has one.
std::string backgroundClipName(const CLevelDescClient& level, std::string_view movieName);

} // namespace plumwick
