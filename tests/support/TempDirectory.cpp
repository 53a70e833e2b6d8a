/*
 * Makes a uniquely named folder, reads and writes files under it by relative path, and deletes it
 * all at the end.
 */
#include "support/TempDirectory.h"

#include "host/os/PosixFileSystem.h"

#include <cstdlib>
#include <stdexcept>

namespace plumwick {

TempDirectory::TempDirectory()
{
    // In memory where the machine offers that: the game flushes its save file to the disk very often.
    const std::filesystem::path memory = "/dev/shm";
    // A TMPDIR in the environment wins over memory, and temp_directory_path then reads it.
    const bool useMemory = std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory(memory);
    std::string pattern = (useMemory ? memory : std::filesystem::temp_directory_path()) / "plumwick-XXXXXX";
    // Replaces the six X's in place, so `pattern` then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder like " + pattern);
    }
    m_path = pattern;
}

TempDirectory::~TempDirectory()
{
    // With an error code, remove_all reports a file system failure without throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::optional<std::string> TempDirectory::read(const std::string& relative) const
{
    return PosixFileSystem().read(m_path / relative);
}

void TempDirectory::write(const std::string& relative, const std::string& content) const
{
    std::filesystem::create_directories((m_path / relative).parent_path());
    PosixFileSystem().write(m_path / relative, content);
}

} // namespace plumwick
