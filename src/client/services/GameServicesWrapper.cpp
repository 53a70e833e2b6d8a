/*
 * Starts a game service with the achievements that can be won on it, and decides whether a request
 * may go out. A subclass calls start with its own id field and then sets m_init, which opens
 * canRequest and canShow.
 */
#include "client/services/GameServicesWrapper.h"

#include "client/controller/CAchievementManager.h"
#include "client/controller/CCtrlMapData.h"
#include "framework/debug/CDebug.h"
#include "framework/text/Translate.h"
#include "framework/tools/Texts.h"
#include "runtime/services/Services.h"

#include <algorithm>

namespace plumwick {

namespace {

// The achievements file runs ahead of the map, and the player is not to be set a goal that cannot be reached.
bool needsUnreleasedLevel(const CAchievData& achievement)
{
    // One unmet condition is enough: if "level.story" asks for 120 and the map has no such level,
    // the achievement is left out.
    return std::ranges::any_of(achievement.conditions, [](const CCondition& condition) {
        return condition.type == "level.story" &&
               CCtrlMapData::getInstance().getLevelByIdStory(cutToInt(condition.quantity)) == nullptr;
    });
}

} // namespace

void GameServicesWrapper::start(GameServices& service, std::string CAchievData::*serviceId)
{
    std::vector<GameServices::Achievement> catalogue;
    for (const CAchievData& achievement : CAchievementManager::getInstance().achievements()) {
        // An empty id means that the achievement does not exist on this service.
        if (!(achievement.*serviceId).empty() && !needsUnreleasedLevel(achievement)) {
            catalogue.push_back(
                {achievement.*serviceId, translate(achievement.title), translate(achievement.desc)});
        }
    }
    // Set before the start, so that a notice sent during it already finds the pointer.
    m_service = &service;
    service.start(std::move(catalogue),
                  {this, [this](const GameServices::Notice& notice) { onNotice(notice); }});
}

bool GameServicesWrapper::canRequest() const
{
    // Must be tested first, as m_service is null before start.
    if (!m_init) {
        return false;
    }
    if (!m_service->isSignedIn()) {
        CDebug::log(m_signedOutLine);
        return false;
    }
    return true;
}

bool GameServicesWrapper::canShow() const
{
    const bool possible = canRequest();
    if (!possible) {
        Services::explainMissing(Services::Feature::LEADERBOARD);
    }
    return possible;
}

} // namespace plumwick
