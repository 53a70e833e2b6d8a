#pragma once

#include "host/os/PosixFileSystem.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace plumwick {

// The machine's disk, but full below one folder: a write there stops halfway for want of space, as a real
// one does.
class FullDisk : public PosixFileSystem {
public:
    // A path as the file store gives it; nothing is full while it is empty.
    std::string fullBelow;

    void write(const std::string& path, std::string_view content) override
    {
        if (fullBelow.empty() || !path.starts_with(fullBelow)) {
            PosixFileSystem::write(path, content);
            return;
        }
        PosixFileSystem::write(path, content.substr(0, content.size() / 2));
        throw std::system_error(ENOSPC, std::generic_category(), path);
    }
};

} // namespace plumwick
