/*
 * Gives the runtime its file access on a POSIX machine; it adds no state of its own, and failures
 * arrive as exceptions.
 */
#pragma once

#include "runtime/platform/FileSystem.h"

namespace plumwick {

// The machine's own files.
class PosixFileSystem : public FileSystem {
public:
    // Empty when there is no such file.
    std::optional<std::string> read(const std::string& path) override;
    void createDirectories(const std::string& path) override;
    void write(const std::string& path, std::string_view content) override;
    void flush(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
};

} // namespace plumwick
