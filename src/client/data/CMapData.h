#pragma once

#include "client/data/CChapterData.h"
#include "shareddata/IdMap.h"

#include <string>

namespace plumwick {

// The whole map file.
struct CMapData {
    static CMapData parseXml(XmlNode root);

    IdMap<CChapterData> chapters;
    int numChapters = 0;
    std::string urlImg;
};

} // namespace plumwick
