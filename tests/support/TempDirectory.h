#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plumwick {

// A fresh folder that is removed with everything in it.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::filesystem::path& path() const { return m_path; }

    std::optional<std::string> read(const std::string& relative) const;
    // Creates the missing folders.
    void write(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path m_path;
};

} // namespace plumwick
