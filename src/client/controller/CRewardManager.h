#pragma once

#include "client/data/CLevelDescClient.h"

#include <string>
#include <string_view>

namespace plumwick {

// Turns plays and prizes into progress: grants rewards, tells the map and the outside services of a level
// won for the first time, starts timed tasks, and has the achievements tested.
class CRewardManager {
public:
    static CRewardManager& getInstance();

    // Adds up the entries of equal key, in the order of their first appearance.
    static ResourceList assembleRewards(const ResourceList& rewards);

    void addRewards(const ResourceList& rewards);
    // Grants what the play that `CScoreClient` describes has earned.
    void applyRewards(const CLevelDescClient& level);

    // What the last `applyRewards` earned.
    bool winBadgeBase = false;
    bool winBadgeBooster = false;
    bool winBadgeTime = false;
    bool winBadgeHit = false;
    bool startTask = false;

    // For the map, which clears them: a chapter has been finished, and the level last won for the first time.
    bool showZeppelin = false;
    std::string idLevelWon;

private:
    void grantNewLevel(const CGameResource& reward);
    void grantNewTask(const CGameResource& reward);
    void postScore(int story);
    bool earnBadge(const CLevelDescClient& level, std::string_view badgeType, std::string_view action,
                   int step);

    ResourceList m_lastRewards;
    bool m_askPermScoreApi = false;
};

} // namespace plumwick
