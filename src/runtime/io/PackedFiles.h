#pragma once

#include <string>
#include <string_view>

namespace plumwick {

class FileSystem;

// The read-only files that come with the game.
class PackedFiles {
public:
    PackedFiles(FileSystem& fileSystem, std::string root) : m_fileSystem(fileSystem), m_root(std::move(root))
    {}

    // A query after "?" is ignored. Throws std::runtime_error when the file cannot be read or the address
    // leads anywhere but into the data directory.
    std::string read(std::string_view address) const;

private:
    FileSystem& m_fileSystem;
    std::string m_root;
};

} // namespace plumwick
