#pragma once

#include "client/data/CLevelDescClient.h"
#include "client/data/CMyData.h"
#include "client/data/CSavePromo.h"
#include "framework/tools/CTimer.h"
#include "runtime/core/Owner.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// The one entry to the player's state: grants, spends, level results, the daily bonus, energy, and the flags
// that screens share during a run. Every grant and spend writes the save file; results and story flags wait
// for the next write. Records that it hands out are valid until the next `initMyData`.
class CCtrlMyData : public Owner {
public:
    // The locale of the PlumCash counters.
    static constexpr std::string_view NUMBER_FORMAT = "en-US";
    // What `getNbResouces` answers for a key that the player has never held.
    static constexpr int NEVER_HELD = -1;

    explicit CCtrlMyData(CMyData& data = CMyData::getInstance()) : m_data(data) {}
    static CCtrlMyData& getInstance();

    // The save file. `CSaveFile` reads it and hands it in here.

    // Rebuilds the state from a save, then announces "profile_updated". A value of the wrong type or out of
    // range reads as its default.
    void initMyData(const Json& save);
    // Writes nothing before a state has been loaded.
    void saveMyData();
    Json getLevelsObject() const;
    Json getTasksObject() const;

    // The inventory.

    // The quantity with its fraction cut, or `NEVER_HELD`.
    int getNbResouces(std::string_view type, std::string_view key) const;
    // Whether the key was ever held, even if nothing is left of it.
    bool owns(std::string_view type, std::string_view key) const;
    // The PlumCash to show; 0 if the player never had any.
    int hardCurrency() const;
    const CGameResource* getResources(std::string_view type, std::string_view key) const;
    // Answers the quantity granted, which for energy stops at the maximum. Rewards go through
    // `CRewardManager`.
    double addResource(CGameResource resource);
    void addRewardFacebookConnect();
    bool checkCosts(const ResourceList& costs) const;
    // Does not check the costs, and always answers true.
    bool spend(const ResourceList& costs);
    bool checkStartingCost(const CLevelDescClient& level) const;
    bool payStartingCost(const CLevelDescClient& level);

    int getNbBadgeBase() const;
    int getNbBadgeBooster() const;
    int getNbBadgeHit() const;
    int getNbBadgeTime() const;
    // How many of a level's three badges are in the inventory.
    int countBadgesHeld(std::string_view levelId) const;

    // Level records.

    // Null while the level has no record.
    const CSaveLevel* getLevelSaveData(std::string_view levelId) const;
    int getNbBadgesByLevelId(std::string_view levelId) const;
    int getLevelFailById(std::string_view levelId) const;
    // Records the play that `CScoreClient` describes, once its rewards have been applied.
    void saveScore(const CLevelDescClient& level);
    void addFail(std::string_view levelId);
    // Whether a level's story was posted in this run. The kind is "intro" or "extro".
    bool getExplicitlyOGIsAlreadyUsed(std::string_view levelId, std::string_view kind = "intro") const;
    void setExplicitlyOGActived(std::string_view levelId, std::string_view kind = "intro");
    // A count of losses that lasts for the run.
    int addLoose(std::string_view levelId);
    int getNumLoose(std::string_view levelId) const;

    // Null until the task has been granted.
    CSaveTask* getTaskById(std::string_view taskId);
    // Grants the task first if the player has no record of it.
    CSaveTask& ensureTask(std::string_view taskId);

    bool canHarvestDailyBonus() const;
    // Notes today as taken. The card's reward is the caller's to grant.
    void harvestDailyBonus();

    // Energy.

    int getNbEnergyLeft() const { return m_data.energyLeft(); }
    int getNbEnergyMax() const { return m_data.energyMax(); }
    void startTimerEnergy();
    void refillEnergies();
    // The timer entry of the refill countdown; 0 while it is not running.
    CTimer::Id timerEnergy() const { return m_timerEnergy; }

    // Profile and position.

    // These throw before the first load.
    CSaveProfile& getProfile() const { return m_data.profile.value(); }
    CSaveProfile& getViralProfile() const { return getProfile(); }
    double getDateSessionServeur() const { return getProfile().dateSessionServeur; }
    double getDateSessionPerso() const { return getProfile().dateSessionPerso; }

    const FriendsByStory& getPosFriends() const { return m_data.posFriendsInMap; }
    const FriendList* getFriendsAt(int story) const { return findIn(m_data.posFriendsInMap, story); }
    // The story number of the next level to play.
    int getMyidStory() const { return m_data.idStory; }
    const std::string& getCurrentLevelId() const { return m_data.currentLevelId; }
    void setCurrentLevelId(std::string_view levelId) { m_data.currentLevelId = levelId; }
    // The chapter on the map. A save may name one that the map does not have.
    const std::string& getCurrentChapterId() const { return m_data.currentChapterId; }
    void setCurrentChapterId(std::string_view chapterId) { m_data.currentChapterId = chapterId; }

    // Promotions.

    const CSavePromo& promos() const { return m_promos; }
    void setLastTimePromoShown(std::string_view name, std::string_view kind);
    double getLastTimePromoShown(std::string_view name, std::string_view kind = CSavePromo::KIND_ANY) const;

    // The run's flags, none of which is saved.

    bool ingame = false;
    // The level asks to be started again when it ends.
    bool replayGame = false;
    // The connection-error popup has been shown.
    bool errorDetected = false;
    // The resource name of the level background now loaded.
    std::string currentGameBg;
    std::optional<FriendList> listFriendsPassedInMap;
    // Level starts since the last interstitial.
    int nbStart = 0;
    // The map has opened the daily bonus by itself.
    bool showPopupDailyBonus = false;

private:
    void readInventory(const Json& resources);
    void readRecords(const Json& records);
    static void readSwitches(const Json& data);
    void trackInventory() const;

    CSaveLevel& levelRecord(std::string_view levelId);
    int countKeys(std::string_view type) const;
    void advanceStory(std::string_view levelId);

    double addEnergy(CGameResource energy);
    void spendEnergy(const CGameResource& cost);
    void restartTimerEnergy(int seconds);
    void runTimerEnergy(int seconds);
    void stopTimerEnergy();
    void onEnergySecond();

    CMyData& m_data;
    CSavePromo m_promos;
    IdMap<int> m_losses;
    CTimer::Id m_timerEnergy = 0;
    bool m_loaded = false;
};

} // namespace plumwick
