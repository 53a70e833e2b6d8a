// Writes the two files that list the whole campaign: the map, with its objectives, rewards, prices and
// barriers, and the table of story objects for the social network.
#pragma once

#include "levels/Campaign.h"

#include <filesystem>

namespace plumwick::levels {

void writeMap(const std::filesystem::path& resources, const Campaign& campaign);
void writeOpenGraph(const std::filesystem::path& resources);

} // namespace plumwick::levels
