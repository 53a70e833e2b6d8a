/*
 * Reads and writes whole files through POSIX calls, and leaves directories and renaming to
 * std::filesystem. Failures are thrown as system errors, but a missing file is an ordinary answer
 * to read() and remove(). write() works on the file in place and does not force it to the disk;
 * flush() and rename() are separate steps for callers that need more.
 */
#include "host/os/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace plumwick {
namespace {

constexpr mode_t FILE_MODE = 0644;

// Reads errno, so it must come straight after the call that failed.
[[noreturn]] void fail(const std::string& path)
{
    throw std::system_error(errno, std::generic_category(), path);
}

class Descriptor {
public:
    // Closed on exec, so that programs started by this one do not inherit the file. The mode
    // matters only when the file is created.
    Descriptor(const std::string& path, int flags)
        : m_number(::open(path.c_str(), flags | O_CLOEXEC, FILE_MODE))
    {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (isOpen()) {
            ::close(m_number);
        }
    }

    bool isOpen() const { return m_number >= 0; }
    int number() const { return m_number; }

private:
    int m_number;
};

} // namespace

std::optional<std::string> PosixFileSystem::read(const std::string& path)
{
    const Descriptor file(path, O_RDONLY);
    // ENOTDIR means that a part of the path is a plain file, so nothing can be there either.
    if (!file.isOpen() && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    if (!file.isOpen()) {
        fail(path);
    }
    std::string content;
    std::array<char, 65536> buffer;
    // Zero is the end of the file and ends the loop; -1 enters it and is sorted out below, where
    // an interrupted read is tried again.
    while (const ssize_t count = ::read(file.number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            content.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            fail(path);
        }
    }
    return content;
}

void PosixFileSystem::createDirectories(const std::string& path)
{
    std::filesystem::create_directories(path);
}

void PosixFileSystem::write(const std::string& path, std::string_view content)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) {
        fail(path);
    }
    while (!content.empty()) {
        // May take only a part; the rest goes in the next round.
        const ssize_t count = ::write(file.number(), content.data(), content.size());
        if (count >= 0) {
            content.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            fail(path);
        }
    }
}

void PosixFileSystem::flush(const std::string& path)
{
    // Reading rights are enough for fsync, and a directory cannot be opened for writing.
    const Descriptor file(path, O_RDONLY);
    // Some file systems cannot flush a directory, and say so with EINVAL.
    if (!file.isOpen() || (::fsync(file.number()) != 0 && errno != EINVAL)) {
        fail(path);
    }
}

void PosixFileSystem::rename(const std::string& from, const std::string& to)
{
    std::filesystem::rename(from, to);
}

void PosixFileSystem::remove(const std::string& path)
{
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
        fail(path);
    }
}

} // namespace plumwick
