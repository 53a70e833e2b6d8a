/*
 * Builds lookup tables by id from the parsed map and answers every query from them. `parseMap`
 * stores a map, checks its chapters and calls `initData`, which indexes the records and then
 * announces them on the event bus. The indexes own nothing: they point into two lists, whose
 * elements keep their address as more are appended. Queries by id read one index entry, while
 * queries by story number or by contained level scan. Counts of badges won come from
 * `CCtrlMyData`, so they follow the player's state and not the map alone.
 */
#include "client/controller/CCtrlMapData.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/event/EventClient.h"
#include "framework/events/CEventManager.h"
#include "runtime/core/Report.h"

#include <algorithm>

namespace plumwick {

namespace {

// Stores the address of each record, so the vector must not grow, shrink or be replaced
// afterwards. A repeated id makes the entry point to the later record.
template <class Record>
void addToIndex(IdMap<const Record*>& index, const std::vector<Record>& records)
{
    for (const Record& record : records) {
        index[record.id] = &record;
    }
}

template <class Record>
const Record* findById(const IdMap<const Record*>& index, std::string_view id)
{
    const auto* entry = findIn(index, id);
    return entry != nullptr ? *entry : nullptr;
}

// Scans the whole index until a record matches. If several match, the first in the index's own
// order wins, which need not be the order of the map file.
template <class Record, class Test>
const Record* findFirst(const IdMap<const Record*>& index, Test matches)
{
    const auto found = std::ranges::find_if(index, [&](const auto& entry) { return matches(*entry.second); });
    return found != index.end() ? found->second : nullptr;
}

// The barrier popup opens with a badge condition or a timed task, and needs both to offer every way out.
void reportIncompleteBarrier(const CChapterData& chapter, std::string_view fileName)
{
    const auto report = [&](std::string_view lack) {
        reportProblem(std::string(fileName) + ": chapter " + chapter.id + " has " + std::string(lack));
    };
    // The badge condition is looked at only when there is a barrier, so a chapter without one is
    // reported once for it and not twice. The task is checked in either case.
    if (chapter.firstBarrier() == nullptr) {
        report("no barrier");
    } else if (chapter.badgeCondition() == nullptr) {
        report("no badge condition on its barrier");
    }
    if (chapter.firstTask() == nullptr) {
        report("no timed task");
    }
}

} // namespace

CCtrlMapData& CCtrlMapData::getInstance()
{
    return single<CCtrlMapData>();
}

void CCtrlMapData::parseMap(XmlNode root, std::string_view fileName)
{
    // The map goes into the list first, because the indexes need the address at which it will
    // stay.
    const CMapData& map = m_maps.emplace_back(CMapData::parseXml(root));
    for (const auto& [id, chapter] : map.chapters) {
        reportIncompleteBarrier(chapter, fileName);
    }
    initData();
}

void CCtrlMapData::initData()
{
    if (m_maps.empty()) {
        return;
    }
    // Only the newest map is indexed, on top of the entries already there. An id that two maps
    // share now leads to the newer record, while an id that only the earlier map has still leads
    // into that one.
    for (const auto& [id, chapter] : m_maps.back().chapters) {
        m_chapters[id] = &chapter;
        addToIndex(m_levels, chapter.levelsDesc);
        addToIndex(m_barriers, chapter.barriers);
        addToIndex(m_tasks, chapter.tasks);
    }
    // Sent after all four indexes are filled, so that a listener can query the registry at once.
    CEventManager::getInstance().dispatch(EventClient::MAP_DATA_READY);
}

// Keeps a copy, so the caller's task may go away afterwards. Adding the same id again points the
// index to the new copy, while the older one stays in the list for whoever still holds its
// pointer. Null is ignored.
void CCtrlMapData::addTask(const CTaskData* task)
{
    if (task != nullptr) {
        m_tasks[task->id] = &m_addedTasks.emplace_back(*task);
    }
}

const CChapterData* CCtrlMapData::getChapterById(std::string_view chapterId) const
{
    return findById(m_chapters, chapterId);
}

const CChapterData* CCtrlMapData::getChapterByIdStory(int chapterNumber) const
{
    return findFirst(m_chapters,
                     [&](const CChapterData& chapter) { return chapter.idStory == chapterNumber; });
}

// Searches the levels of one chapter after another, so an unknown level costs a pass over them
// all.
const CChapterData* CCtrlMapData::getChapterByLevelId(std::string_view levelId) const
{
    return findFirst(m_chapters, [&](const CChapterData& chapter) {
        return getLevelInChapter(chapter, levelId) != nullptr;
    });
}

const CLevelDescClient* CCtrlMapData::getLevelById(std::string_view levelId) const
{
    return findById(m_levels, levelId);
}

const CLevelDescClient* CCtrlMapData::getLevelByIdStory(int story) const
{
    // A level without a story number has -1, under which it must not be found.
    return findFirst(m_levels,
                     [&](const CLevelDescClient& level) { return story != -1 && level.idStory == story; });
}

int CCtrlMapData::lastStory() const
{
    // Starting from 0 keeps the -1 of levels without a story number out of the answer.
    int last = 0;
    for (const auto& [id, level] : m_levels) {
        last = std::max(last, level->idStory);
    }
    return last;
}

const CLevelDescClient* CCtrlMapData::getLevelInChapter(const CChapterData& chapter, std::string_view levelId)
{
    const auto found = std::ranges::find(chapter.levelsDesc, levelId, &CLevelDescClient::id);
    // The pointer leads to the chapter's own record, not to a copy, so it lives as long as the
    // chapter does.
    return found != chapter.levelsDesc.end() ? &*found : nullptr;
}

int CCtrlMapData::getIdStory(std::string_view levelId) const
{
    const CLevelDescClient* level = getLevelById(levelId);
    return level != nullptr ? level->idStory : -1;
}

std::string CCtrlMapData::getIdLevel(int story) const
{
    const CLevelDescClient* level = getLevelByIdStory(story);
    return level != nullptr ? level->id : "-1";
}

const CTaskData* CCtrlMapData::getTaskById(std::string_view taskId) const
{
    return findById(m_tasks, taskId);
}

const CBarrierDesc* CCtrlMapData::getBarrierById(std::string_view barrierId) const
{
    return findById(m_barriers, barrierId);
}

int CCtrlMapData::getNbResourcesInConditionsUnlockChapter(std::string_view chapterId, std::string_view type,
                                                          std::string_view key) const
{
    const CChapterData* chapter = getChapterById(chapterId);
    if (chapter == nullptr || chapter->barriers.empty()) {
        return -1;
    }
    // Only the first barrier counts, and in it the first condition that matches both type and key.
    // The -1 for no match differs from a condition that asks for 0.
    for (const CCondition& condition : chapter->barriers.front().conditions) {
        if (condition.type == type && condition.valueS == key) {
            return condition.wholeQuantity();
        }
    }
    return -1;
}

int CCtrlMapData::getNbBadgesInChapter(std::string_view chapterId) const
{
    const CChapterData* chapter = getChapterById(chapterId);
    return chapter != nullptr ? Constants::BADGES_PER_LEVEL * static_cast<int>(chapter->levelsDesc.size())
                              : 0;
}

int CCtrlMapData::getNbBadgesAllChapters() const
{
    int badges = 0;
    for (const auto& [id, chapter] : m_chapters) {
        badges += getNbBadgesInChapter(id);
    }
    return badges;
}

// Asks the inventory about each level of the chapter, so a level adds from 0 to 3. An unknown
// chapter gives 0.
int CCtrlMapData::getNbBadgesWonInChapter(std::string_view chapterId) const
{
    int badges = 0;
    if (const CChapterData* chapter = getChapterById(chapterId)) {
        for (const CLevelDescClient& level : chapter->levelsDesc) {
            badges += CCtrlMyData::getInstance().countBadgesHeld(level.id);
        }
    }
    return badges;
}

// Counts the badge keys in the inventory without looking at the map, unlike the sum over one
// chapter. Time badges are left out, as they are in `countBadgesHeld`.
int CCtrlMapData::getNbBadgesWonAllChapters()
{
    const CCtrlMyData& player = CCtrlMyData::getInstance();
    return player.getNbBadgeBase() + player.getNbBadgeBooster() + player.getNbBadgeHit();
}

} // namespace plumwick
