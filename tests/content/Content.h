#pragma once

#include "runtime/io/Xml.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The game's texts and data files, read as an editor reads them: straight from the disk.
namespace plumwick::content {

using Names = std::set<std::string, std::less<>>;
// Each says in a line what is wrong, and where.
using Faults = std::vector<std::string>;
// A multimap, so that a key that stands twice in its file shows.
using Texts = std::multimap<std::string, std::string, std::less<>>;

inline const std::array<std::string, 5> LANGUAGES{"de", "en", "es", "fr", "it"};

std::string readFile(const std::filesystem::path& path);
// A file of `data/resource/`, such as "map/map.xml".
XmlDocument dataFile(const std::string& path);
std::filesystem::path packedResources();

Texts dictionary(const std::string& language);
// Those of the platform's own dialogs.
Texts sheetTexts(const std::string& language);
Names keysOf(const Texts& texts);

// The places that the code fills in: "[NAME]", or "%" on a sheet.
Names patternsIn(std::string_view text);
// Whether it is written like a key or a linkage name: capitals, digits and underscores.
bool isCapitalName(std::string_view text);
// The characters that a registered font cannot draw, such as "U+2603 U+4E16"; "" when there are none.
std::string missingGlyphs(std::string_view text, std::string_view font);

} // namespace plumwick::content
