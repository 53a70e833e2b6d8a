/*
 * Fills the text fields of counter clips with values read from the player and map controllers at
 * the moment of the call, so a later change shows only once the counter is written again.
 */
#include "client/display/Counters.h"

#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/tools/CToolsClient.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/Clip.h"

namespace plumwick {

void writeCash(Clip& counter)
{
    const int cash = CCtrlMyData::getInstance().hardCurrency();
    CToolsClient::setText(counter.text("txt"),
                          CTextFormatManager::intFormatter(cash, CCtrlMyData::NUMBER_FORMAT));
}

void writeChapterBadges(Clip& counter, const CChapterData& chapter)
{
    const CCtrlMapData& map = CCtrlMapData::getInstance();
    const std::string won = std::to_string(map.getNbBadgesWonInChapter(chapter.id));
    const std::string total = std::to_string(map.getNbBadgesInChapter(chapter.id));
    CToolsClient::setText(counter.text("txt"), won + "/" + total);
    // The title is built from idStory, while the badge counts above are looked up by id.
    CToolsClient::setText(counter.text("txt2"), "OG_CHAPTER_TITLE", {{"[VALUE]", chapter.idStory}});
}

} // namespace plumwick
