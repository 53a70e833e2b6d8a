#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plumwick {

// The progress of a pack of loads, as lists of loader ids.
struct CPackStatusObject {
    std::string packID;
    std::vector<std::string> filesAll;
    std::vector<std::string> filesLeft;
    std::vector<std::string> filesFailed;

    std::size_t filesAllCount() const { return filesAll.size(); }
    std::size_t filesLeftCount() const { return filesLeft.size(); }
    std::size_t filesFailedCount() const { return filesFailed.size(); }

    // Clears the three lists.
    void empty()
    {
        filesAll.clear();
        filesLeft.clear();
        filesFailed.clear();
    }
};

// The answer to one load.
struct CResourceObject {
    bool success = false;
    // As it was requested.
    std::string url;
    // The loader id.
    std::string ID;
    // "" for a load outside any pack.
    std::string packID;
    // Only in the notifications about a pack.
    std::shared_ptr<const CPackStatusObject> packStatus;
};

} // namespace plumwick
