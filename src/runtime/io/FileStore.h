#pragma once

#include "runtime/core/Callback.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace plumwick {

class FileSystem;

// The files of the documents directory, each read and written whole.
//
// Writes wait in memory until the turn ends, and reads see them. Each file then reaches the disk by way of
// a temporary file that is flushed and renamed, so a kill at any moment leaves the old file or the new one.
// A file that cannot be written waits for a later commit, and holds back only the files that must follow it.
// Every operation throws std::runtime_error for a path that would leave the directory.
class FileStore {
public:
    FileStore(FileSystem& fileSystem, std::string root) : m_fileSystem(fileSystem), m_root(std::move(root)) {}

    // Nothing when there is no such file. Throws when there is one that cannot be read.
    std::optional<std::string> read(std::string_view path) const;
    void write(std::string_view path, std::string content);
    // Writes a file that must be on the disk before `later` changes there, such as a copy kept aside before
    // its source is replaced.
    void writeBefore(std::string_view path, std::string content, std::string_view later);
    // Where the file is, for telling the user or another program.
    std::string locate(std::string_view path) const;

    bool hasPendingWrites() const { return !m_pending.empty(); }
    // The files still waiting, as located.
    std::vector<std::string> pendingFiles() const;

    // Commits the files in the order in which they were first written. A file that fails waits for the next
    // commit, and so do the files that must follow it; the others go on. A failure is reported on standard
    // error once, and again only when its reason changes. True when every file is on the disk.
    bool commit();

    // `failed` hears the system's reason each time that a commit cannot write the file: an empty code when
    // there is none. It is called as the commit ends, outside any turn.
    void watch(std::string_view path, Callback<std::error_code> failed);

private:
    struct Pending {
        std::string content;
        unsigned order = 0;
        // The files that wait until this one is on the disk.
        std::set<std::string> aheadOf;
        // What was last said of its failure.
        std::string reported;
    };

    std::vector<std::string> inOrderOfWriting() const;
    bool mustWait(const std::string& path) const;
    std::optional<std::error_code> tryToCommit(const std::string& path, Pending& pending);
    void commitFile(const std::string& path, const std::string& content);

    FileSystem& m_fileSystem;
    std::string m_root;
    std::map<std::string, Pending> m_pending;
    std::map<std::string, Callback<std::error_code>> m_watchers;
    unsigned m_writes = 0;
};

} // namespace plumwick
