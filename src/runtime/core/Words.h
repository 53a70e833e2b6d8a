#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Small pieces of text handling that the readers of files and commands share.
namespace plumwick {

// The non-empty stretches between any of the separators. They point into `text`.
std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators = " \t\r\n");

// A finite decimal number that is the whole text.
std::optional<double> parseFinite(std::string_view text);
std::optional<int> parseWhole(std::string_view text);

} // namespace plumwick
