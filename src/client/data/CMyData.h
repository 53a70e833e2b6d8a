#pragma once

#include "client/data/CSaveDailyBonus.h"
#include "client/data/CSaveLevel.h"
#include "client/data/CSaveProfile.h"
#include "client/data/CSaveTask.h"
#include "shareddata/CGameResource.h"
#include "shareddata/IdMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// The player's state in memory: the inventory and the saved records. Screens change it through
// `CCtrlMyData`, which also announces and saves the change.
class CMyData {
public:
    // By type, then by key.
    using Inventory = IdMap<IdMap<CGameResource>>;

    CMyData();
    static CMyData& getInstance();

    // Empties the inventory and the records. The story position and the current ids stay.
    void initVar();

    const Inventory& myResources() const { return m_resources; }
    // Null for a key never held.
    const CGameResource* findResource(std::string_view type, std::string_view key) const;
    void setResource(const CGameResource& resource);
    void addResource(const CGameResource& resource);
    // May leave a quantity below zero.
    void spendResource(const CGameResource& resource);
    // False for a key never held, even when the cost is 0.
    bool checkCost(const CGameResource& resource) const;
    Json getResourcesObject() const;

    int energyLeft() const;
    void setEnergyLeft(int quantity);
    int energyMax() const;
    void setEnergyMax(int max);

    std::string currentLevelId;
    std::string currentChapterId = "chap1";
    // The story number of the next level to play.
    int idStory = 0;
    IdMap<CSaveLevel> levelValues;
    // Nothing until the first load.
    std::optional<CSaveProfile> profile;
    FriendsByStory posFriendsInMap;
    IdMap<CSaveTask> taskValues;
    std::optional<CSaveDailyBonus> dailyBonus;

private:
    CGameResource* held(std::string_view type, std::string_view key);

    Inventory m_resources;
};

} // namespace plumwick
