#pragma once

#include "pack/Oven.h"
#include "pack/Sheets.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace plumwick {

// Makes the data directory from `assets/` and `data/` (docs/movies.md), rewriting only what has changed and
// removing what no longer belongs.
class Packer {
public:
    Packer(const Path& project, Path output, Path cache);

    // Gives the mistakes found in the sources, each with its file and line. Whatever is sound is packed.
    std::vector<std::string> pack();

private:
    void attempt(const std::function<void()>& work);
    void packFolder(const Path& folder, const std::string& destination);
    void packMovie(const Path& source, const std::string& destination);
    void resolveFiles(XmlNode movie, const Path& folder);
    const Drawing& drawing(const std::string& reference);
    void packPictures(XmlNode movie);
    void orderPicture(XmlNode picture);
    void packLoosePictures(const Path& table);
    void packLanguage(const Path& dictionary);
    void put(const std::string& destination, std::string_view content);
    void removeLeftovers() const;

    Path m_assets;
    Path m_data;
    Path m_output;
    Sheets m_sheets;
    Oven m_oven;
    std::map<std::string, Drawing> m_drawings;
    // The baked files, by the packed path that they are still to be copied to.
    std::map<std::string, Path> m_baked;
    std::set<std::string> m_written;
    std::vector<std::string> m_mistakes;
};

} // namespace plumwick
