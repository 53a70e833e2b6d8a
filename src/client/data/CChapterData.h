#pragma once

#include "client/data/CBarrierDesc.h"
#include "client/data/CLevelDescClient.h"
#include "client/data/CTaskData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// One chapter of the map file: its levels, its barrier and timed task, its art and its music.
struct CChapterData {
    // The suffix of the optimised art movies.
    static constexpr std::string_view OPTIM = "_OPTIM";

    static CChapterData parseXml(XmlNode element);

    // From 3 to "chap3", and back; nothing for a text that is no chapter id.
    static std::string idOf(int number);
    static std::optional<int> numberOf(std::string_view chapterId);

    // The barrier and the task that the game uses, and the number of badges that open the barrier. Each is
    // null when the map file lacks it.
    const CBarrierDesc* firstBarrier() const;
    const CTaskData* firstTask() const;
    const CCondition* badgeCondition() const;

    // The chapter's number, from 1.
    int idStory = 0;
    std::string id;
    ConditionList conditions;
    ResourceList costs;
    ResourceList unlocks;
    std::string iconMapLevel;
    // The frame label of the chapter's boss in the solution offer.
    std::string iconMapChapter;
    std::vector<CLevelDescClient> levelsDesc;
    // Only the first barrier and the first task are used.
    std::vector<CBarrierDesc> barriers;
    std::vector<CTaskData> tasks;
    std::string desc;
    int posX = 0;
    int posY = 0;
    int posChipX = 0;
    int posChipY = 0;
    std::string urlBg;
    // The background's movie, such as "MAP_BG_1_OPTIM".
    std::string mapGraph;
    std::string sound;
};

} // namespace plumwick
