/*
 * Watches a folder through one inotify descriptor, opened by the constructor and closed by the
 * destructor, and either waits for an event or lets the kernel kill a process at the next.
 */
#include "FolderWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace plumwick {
namespace {

int checked(int result)
{
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot watch a folder");
    }
    return result;
}

} // namespace

FolderWatch::FolderWatch(const std::filesystem::path& folder, std::uint32_t kinds)
    : m_descriptor(checked(inotify_init1(IN_CLOEXEC)))
{
    checked(inotify_add_watch(m_descriptor, folder.c_str(), kinds));
}

FolderWatch::~FolderWatch()
{
    close(m_descriptor);
}

// The event is not read off, so it stays queued and a further call returns at once.
bool FolderWatch::awaitEvent() const
{
    constexpr int PATIENCE_MS = 60'000;
    pollfd request{.fd = m_descriptor, .events = POLLIN};
    return checked(poll(&request, 1, PATIENCE_MS)) > 0;
}

void FolderWatch::killAtNextEvent(pid_t process) const
{
    checked(fcntl(m_descriptor, F_SETFL, O_ASYNC));
    checked(fcntl(m_descriptor, F_SETOWN, process));
    // Replaces SIGIO, which O_ASYNC would otherwise send to the owner set above.
    checked(fcntl(m_descriptor, F_SETSIG, SIGKILL));
}

} // namespace plumwick
