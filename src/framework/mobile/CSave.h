#pragma once

#include <string>
#include <string_view>

namespace plumwick {

// Whole text files in the device's documents directory. What one turn writes reaches the disk together when
// the turn ends. Failures of the file store reach the caller as std::runtime_error.
class CSave {
public:
    static void saveFile(std::string_view path, std::string text);
    // Saves a copy that is on the disk before the file at `source` changes there.
    static void saveCopy(std::string_view path, std::string text, std::string_view source);
    // "" when there is no such file. Throws when there is one that cannot be read.
    static std::string loadFile(std::string_view path);
};

} // namespace plumwick
