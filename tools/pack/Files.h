#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// File handling for the packer. All of it throws std::runtime_error.
namespace plumwick {

using Path = std::filesystem::path;

std::string readFile(const Path& path);

// Leaves a file that already has this content alone. Creates the missing folders.
void updateFile(const Path& path, std::string_view content);

// Sorted, and none for a folder that does not exist.
std::vector<Path> filesIn(const Path& folder);
std::vector<Path> filesBelow(const Path& folder);

// Sixteen hexadecimal digits that change with the content.
std::string fingerprint(std::string_view content);

} // namespace plumwick
