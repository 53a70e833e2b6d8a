#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// The steps of file access, small enough that a test can fail each of them. All throw std::runtime_error;
// when the system refuses, it is a std::system_error that carries the system's reason, such as a full disk.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Nothing when there is no such file. Several threads may read at once.
    virtual std::optional<std::string> read(const std::string& path) = 0;
    virtual void createDirectories(const std::string& path) = 0;
    virtual void write(const std::string& path, std::string_view content) = 0;
    // Waits until a file or a directory is on the disk.
    virtual void flush(const std::string& path) = 0;
    virtual void rename(const std::string& from, const std::string& to) = 0;
    // Does nothing when there is no such file.
    virtual void remove(const std::string& path) = 0;
};

} // namespace plumwick
