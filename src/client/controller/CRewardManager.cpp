/*
 * Grants rewards and sets off what follows from them. `applyRewards` collects the rewards of a
 * play and of its newly earned badges in `m_lastRewards`, then hands them to `addRewards`, which
 * merges equal keys and picks the path for a new level, a new task or anything else. A new level
 * is reported to the tracking and score services, and a new task has its clock started. Prizes
 * from elsewhere can enter at `addRewards` directly and leave the badge flags alone.
 */
#include "client/controller/CRewardManager.h"

#include "client/config/Constants.h"
#include "client/controller/CAchievementManager.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/data/CScoreClient.h"
#include "client/services/CAttribution.h"
#include "client/services/CDeviceServices.h"
#include "client/services/CFacebookManager.h"
#include "client/services/CGameCenter.h"
#include "client/services/CGooglePlay.h"
#include "client/ws/CWSTracker.h"
#include "runtime/core/Singles.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace plumwick {

namespace {

struct Milestone {
    int story;
    CAttribution::Moment moment;
};

constexpr auto MILESTONES = std::to_array<Milestone>({
    {1, CAttribution::Moment::LEVEL_1},
    {15, CAttribution::Moment::LEVEL_15},
    {45, CAttribution::Moment::LEVEL_45},
});

void reportMilestone(int story)
{
    // Only an exact match counts: story 15 is reported, story 16 is not.
    const auto* milestone = std::ranges::find(MILESTONES, story, &Milestone::story);
    if (milestone != MILESTONES.end()) {
        CAttribution::getInstance().TrackEvent(CAttribution::tokenOf(milestone->moment));
    }
}

void trackNextChapter()
{
    // A chapter id without a readable number counts as 0, so chapter 1 is announced; from chapter
    // 4 it is chapter 5.
    const std::int64_t current =
        CChapterData::numberOf(CCtrlMyData::getInstance().getCurrentChapterId()).value_or(0);
    const std::string next = std::string(Constants::TRACKER_CHAPTER) + std::to_string(current + 1);
    CWSTracker::getInstance().track("CHAPTER", Constants::TRACKER_AVAILABLE, next);
}

} // namespace

CRewardManager& CRewardManager::getInstance()
{
    return single<CRewardManager>();
}

ResourceList CRewardManager::assembleRewards(const ResourceList& rewards)
{
    ResourceList merged;
    for (const CGameResource& reward : rewards) {
        const auto same = std::ranges::find_if(
            merged, [&](const CGameResource& other) { return other.hasSameKey(reward); });
        if (same != merged.end()) {
            // Only quantities are added, and the other fields stay those of the first entry.
            // Rewards of 5 coins, a level and 3 coins become 8 coins and the level.
            same->quantity += reward.quantity;
        } else {
            merged.push_back(reward);
        }
    }
    return merged;
}

void CRewardManager::addRewards(const ResourceList& rewards)
{
    CCtrlMyData& player = CCtrlMyData::getInstance();
    for (const CGameResource& reward : assembleRewards(rewards)) {
        // Because the list is merged first, a new level listed twice goes through `grantNewLevel`
        // once, with the summed quantity. A level or task already owned is merely added, with no
        // report and no restarted clock.
        const bool isNew = !player.owns(reward.type, reward.valueS);
        if (isNew && reward.type == Constants::TYPE_LEVEL) {
            grantNewLevel(reward);
        } else if (isNew && reward.type == Constants::TYPE_TASK) {
            grantNewTask(reward);
        } else {
            player.addResource(reward);
        }
    }
    CAchievementManager::getInstance().checkAchievements();
}

void CRewardManager::grantNewLevel(const CGameResource& reward)
{
    idLevelWon = reward.valueS;
    CCtrlMyData::getInstance().addResource(reward);

    const int story = CCtrlMapData::getInstance().getIdStory(reward.valueS);
    // A level without a positive story number is granted but not reported. The test must precede
    // the modulo, since 0 would pass as the end of a chapter.
    if (story <= 0) {
        return;
    }
    if (story % Constants::LEVELS_PER_CHAPTER == 0) {
        trackNextChapter();
        showZeppelin = true;
    }
    reportMilestone(story);
    if (CDeviceServices::getInstance().checkNetworkAvailable()) {
        postScore(story);
    }
}

void CRewardManager::postScore(int story)
{
    CFacebookManager& facebook = CFacebookManager::getInstance();
    if (facebook.connected()) {
        const bool permitted = facebook.checkPermission("publish_actions");
        // Without the permission, one score is still submitted in a run, and `m_askPermScoreApi`
        // then holds back later ones until the permission is there. The platform's own score
        // service below gets the score either way.
        if (permitted || !m_askPermScoreApi) {
            m_askPermScoreApi = m_askPermScoreApi || !permitted;
            facebook.submitScoreFacebook(story);
        }
    }
    if (Constants::isIos()) {
        CGameCenter::getInstance().reportScore(story);
    } else {
        CGooglePlay::getInstance().submitScore(story);
    }
}

void CRewardManager::grantNewTask(const CGameResource& reward)
{
    CCtrlMyData& player = CCtrlMyData::getInstance();
    // The resource goes in first, because the task is looked up below and its result is used
    // without a test.
    player.addResource(reward);

    // After the last chapter there is nothing to count down to.
    const std::string chapterId = reward.valueS.substr(0, reward.valueS.find('_'));
    // The chapter is the part before the first underscore: "c3_2" gives "c3", and an id without
    // one is taken whole. `ID_LAST_CHAPTER` must hold a value by now; `CStatics::parseSetting`
    // assigns it.
    if (chapterId != *Constants::ID_LAST_CHAPTER) {
        startTask = true;
        player.getTaskById(reward.valueS)->start();
    }
}

void CRewardManager::applyRewards(const CLevelDescClient& level)
{
    const CScoreClient& play = CScoreClient::getInstance();
    const auto tapLimit = level.tapLimit();
    const bool unaided = play.win && !play.useBooster;
    // Reaching the limit exactly still counts, so 12 hits against a limit of 12 qualify. A level
    // without a limit gives no such badge.
    const bool withinLimit = play.win && tapLimit && play.hits <= *tapLimit;

    // The list is set before the badges are tested, because `earnBadge` appends to it. `startTask`
    // is cleared before `addRewards`, which may set it.
    m_lastRewards = play.win ? level.rewardsWin : level.rewardsLoose;
    startTask = false;
    winBadgeTime = false;
    winBadgeBase = play.win && earnBadge(level, Constants::TYPE_BADGE_BASE, Constants::TRACKER_BADGE_BASE,
                                         CLevelDescClient::STEP_BASE);
    // `earnBadge` tracks and pays as well as answering, so its condition must stand to its left,
    // where a false one keeps it from running.
    winBadgeBooster = unaided && earnBadge(level, Constants::TYPE_BADGE_BOOSTER,
                                           Constants::TRACKER_BADGE_BOOSTER, CLevelDescClient::STEP_BOOSTER);
    winBadgeHit = withinLimit && earnBadge(level, Constants::TYPE_BADGE_HIT, Constants::TRACKER_BADGE_HIT,
                                           CLevelDescClient::STEP_HIT);
    addRewards(m_lastRewards);
}

bool CRewardManager::earnBadge(const CLevelDescClient& level, std::string_view badgeType,
                               std::string_view action, int step)
{
    // A badge already owned is neither tracked nor paid again.
    if (CCtrlMyData::getInstance().owns(badgeType, level.id)) {
        return false;
    }
    const std::string prefix = CScoreClient::getInstance().solutionActived ? "SOLUTION_" : "";
    CWSTracker::getInstance().track("LEVEL", prefix + std::string(action), level.trackerLabel());

    const ResourceList rewards = level.rewardsOfStep(step);
    m_lastRewards.insert(m_lastRewards.end(), rewards.begin(), rewards.end());
    return true;
}

} // namespace plumwick
