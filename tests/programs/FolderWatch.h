#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>

namespace plumwick {

// Watches a folder for inotify events of the given kinds, from now on.
class FolderWatch {
public:
    FolderWatch(const std::filesystem::path& folder, std::uint32_t kinds);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    // False if none comes within a minute.
    bool awaitEvent() const;
    // Has the kernel send SIGKILL with the next event. A program that causes the event dies in that very
    // system call, which no test could time for itself.
    void killAtNextEvent(pid_t process) const;

private:
    int m_descriptor;
};

} // namespace plumwick
