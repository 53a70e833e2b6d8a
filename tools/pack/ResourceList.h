#pragma once

#include "pack/Files.h"

#include <cstdint>
#include <string>

namespace plumwick {

// The list through which the game finds its packed files by name, one for each language.
class ResourceList {
public:
    explicit ResourceList(Path output) : m_output(std::move(output)) {}

    // A packed file. Its id is made of the part of its path below `root`.
    void add(const std::string& path, const std::string& root);
    std::string toXml() const;

private:
    Path m_output;
    std::string m_entries;
    std::uintmax_t m_size = 0;
    int m_count = 0;
    std::int64_t m_newest = 0;
};

} // namespace plumwick
