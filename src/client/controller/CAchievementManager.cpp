/*
 * Compares the achievements read from the data file with the game's state and reports those newly
 * earned to Game Center or Google Play. The data must be loaded first; until then a check finds
 * nothing to do.
 */
#include "client/controller/CAchievementManager.h"

#include "client/config/Constants.h"
#include "client/controller/CConditionsManager.h"
#include "client/services/CGameCenter.h"
#include "client/services/CGooglePlay.h"
#include "runtime/core/Singles.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

CAchievementManager& CAchievementManager::getInstance()
{
    return single<CAchievementManager>();
}

void CAchievementManager::createDataAchievements(XmlNode root)
{
    m_achievements = readChildren(root.child("achievements"), "achievement", CAchievData::parseXml);
}

void CAchievementManager::checkAchievements()
{
    const bool ios = Constants::isIos();
    for (const CAchievData& achievement : m_achievements) {
        // An achievement without an id for this device's service is skipped and not marked as won.
        const std::string& serviceId = ios ? achievement.idGameCenter : achievement.idGooglePlay;
        if (serviceId.empty() || !isNewlyEarned(achievement)) {
            continue;
        }
        // Recorded at once, so that the next check does not report it again.
        addAchievWon(achievement.id);
        if (ios) {
            CGameCenter::getInstance().reportAchievement(serviceId);
        } else {
            CGooglePlay::getInstance().unlockAchievement(serviceId);
        }
    }
}

bool CAchievementManager::isNewlyEarned(const CAchievData& achievement) const
{
    // Either id may be in the set, since wins reported by Google Play carry the service's own.
    const bool won = achievIsWon(achievement.id) || achievIsWon(achievement.idGooglePlay);
    return !won && CConditionsManager::getInstance().checkConditions(achievement.conditions);
}

} // namespace plumwick
