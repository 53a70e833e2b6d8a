// Two pictures of the campaign as SVG text: the difficulty curve, and a contact sheet of every board.
#pragma once

#include "levels/Campaign.h"

namespace plumwick::levels {

std::string plotDifficulty(const Campaign& campaign);
std::string plotBoards(const Campaign& campaign);

} // namespace plumwick::levels
