#include "client/data/CMapData.h"

#include "shareddata/values/Numbers.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

CMapData CMapData::parseXml(XmlNode root)
{
    CMapData map;
    for (const XmlNode element : root.child("chapters").children("chapter")) {
        // The id 0 switches a chapter off. An ordinary id such as "chap1" is no number at all.
        const std::string id = textAttribute(element, "id");
        if (id.empty() || finiteNumberIn(id) == 0.0) {
            continue;
        }
        map.chapters[id] = CChapterData::parseXml(element);
        ++map.numChapters;
    }
    map.urlImg = root.child("url").child("background").text().get();
    return map;
}

} // namespace plumwick
