// The grid file and the solution file of a level, below the game's resource directory.
#pragma once

#include "levels/Level.h"

#include <pugixml.hpp>

#include <filesystem>

namespace plumwick::levels {

// As the map file names it, such as "/level/chap1/chap1_1.xml".
std::string gridPath(int story);

// All three throw std::runtime_error when a file cannot be written or read. The wall objective is not in
// these files but in the map.
void writeLevel(const std::filesystem::path& resources, int story, const SolvedLevel& solved);
SolvedLevel readLevel(const std::filesystem::path& resources, int story);
void saveXml(pugi::xml_document& document, const std::filesystem::path& file);

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;
pugi::xml_node addElement(pugi::xml_node parent, const char* name, Attributes attributes = {});

} // namespace plumwick::levels
