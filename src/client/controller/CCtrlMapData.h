#pragma once

#include "client/data/CMapData.h"

#include <list>
#include <string>
#include <string_view>

namespace plumwick {

// The registry of the map file: chapters, levels, barriers and timed tasks by id and by story number. What
// it hands out stays valid for the whole run, and what it does not know is null.
class CCtrlMapData {
public:
    static CCtrlMapData& getInstance();

    // Takes the root element of the map file. A chapter without what its barrier popup offers is named on
    // standard error, with the file.
    void parseMap(XmlNode root, std::string_view fileName);
    void initData();
    void addTask(const CTaskData* task);

    const CChapterData* getChapterById(std::string_view chapterId) const;
    const CChapterData* getChapterByIdStory(int chapterNumber) const;
    const CChapterData* getChapterByLevelId(std::string_view levelId) const;

    const CLevelDescClient* getLevelById(std::string_view levelId) const;
    const CLevelDescClient* getLevelByIdStory(int story) const;
    // The highest story number of any level, or 0.
    int lastStory() const;
    static const CLevelDescClient* getLevelInChapter(const CChapterData& chapter, std::string_view levelId);
    // -1 and "-1" for a level that does not exist.
    int getIdStory(std::string_view levelId) const;
    std::string getIdLevel(int story) const;

    const CTaskData* getTaskById(std::string_view taskId) const;
    const CBarrierDesc* getBarrierById(std::string_view barrierId) const;
    // What the chapter's barrier asks of one resource, or -1.
    int getNbResourcesInConditionsUnlockChapter(std::string_view chapterId, std::string_view type,
                                                std::string_view key) const;

    // The badges that there are to win, and those that the player has won.
    int getNbBadgesInChapter(std::string_view chapterId) const;
    int getNbBadgesAllChapters() const;
    int getNbBadgesWonInChapter(std::string_view chapterId) const;
    static int getNbBadgesWonAllChapters();

private:
    // The last is the current one. Earlier ones stay because the indexes may point into them.
    std::list<CMapData> m_maps;
    std::list<CTaskData> m_addedTasks;
    IdMap<const CChapterData*> m_chapters;
    IdMap<const CLevelDescClient*> m_levels;
    IdMap<const CBarrierDesc*> m_barriers;
    IdMap<const CTaskData*> m_tasks;
};

} // namespace plumwick
