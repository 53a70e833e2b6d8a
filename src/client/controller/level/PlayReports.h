// What is told and kept about a play: tracker records, its story, its rewards and the level's record. Each
// way out of a play has one function here, which also writes the save file.
#pragma once

#include <string_view>

namespace plumwick {

class CLevelDescClient;

void trackLevel(const CLevelDescClient& level, std::string_view action);
// The story is posted at the level's first start in a run.
void reportStart(const CLevelDescClient& level);

void recordWin(const CLevelDescClient& level);
void recordLoss(const CLevelDescClient& level);
// Counts a failure, and grants nothing.
void recordQuit(const CLevelDescClient& level);

} // namespace plumwick
