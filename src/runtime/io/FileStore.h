#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

class FileSystem;

// The files of the documents directory, each read and written whole.
//
// Writes wait in memory until the turn ends, and reads see them. Each file then reaches the disk by way of
// a temporary file that is flushed and renamed, so a kill at any moment leaves the old file or the new one.
// Every operation throws std::runtime_error for a path that would leave the directory.
class FileStore {
public:
    FileStore(FileSystem& fileSystem, std::string root) : m_fileSystem(fileSystem), m_root(std::move(root)) {}

    // Nothing when there is no such file. Throws when there is one that cannot be read.
    std::optional<std::string> read(std::string_view path) const;
    void write(std::string_view path, std::string content);
    // Where the file is, for telling the user or another program.
    std::string locate(std::string_view path) const;

    bool hasPendingWrites() const { return !m_pending.empty(); }
    // Commits the files in the order in which they were first written, and stops at the first that fails, so
    // that a copy kept aside is on the disk before its source is replaced. A failure is reported on standard
    // error, and what is left waits for the next commit.
    bool commit();

private:
    struct Pending {
        std::string content;
        unsigned order = 0;
    };

    void commitFile(const std::string& path, const std::string& content);

    FileSystem& m_fileSystem;
    std::string m_root;
    std::map<std::string, Pending> m_pending;
    unsigned m_writes = 0;
};

} // namespace plumwick
