/*
 * Reads, writes and lists files in such a way that repeated runs over the same input agree and
 * leave unchanged files untouched.
 */
#include "pack/Files.h"

#include "host/os/PosixFileSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumwick {
namespace {

template <class Iterator>
std::vector<Path> listFiles(const Path& folder)
{
    std::vector<Path> files;
    // The iterators throw for a missing folder, so this test is what makes the list empty instead.
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : Iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    // The order in which a folder is walked is unspecified.
    std::ranges::sort(files);
    return files;
}

} // namespace

std::string readFile(const Path& path)
{
    auto content = PosixFileSystem().read(path);
    if (!content) {
        throw std::runtime_error("there is no file " + path.string());
    }
    return std::move(*content);
}

void updateFile(const Path& path, std::string_view content)
{
    PosixFileSystem disk;
    // A missing file reads as nothing, which differs even from empty content, so it is created.
    if (disk.read(path) != content) {
        disk.createDirectories(path.parent_path());
        disk.write(path, content);
    }
}

std::vector<Path> filesIn(const Path& folder)
{
    return listFiles<std::filesystem::directory_iterator>(folder);
}

std::vector<Path> filesBelow(const Path& folder)
{
    return listFiles<std::filesystem::recursive_directory_iterator>(folder);
}

std::string fingerprint(std::string_view content)
{
    // FNV-1a.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : content) {
        // A plain char may be signed, and a byte from 0x80 up would then flip the high bits of the
        // hash as well.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    }
    return fmt::format("{:016x}", hash);
}

} // namespace plumwick
