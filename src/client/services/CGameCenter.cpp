/*
 * Connects the game to Game Center on iOS: signs the player in, sends scores and achievements, and
 * logs what comes back. init() must succeed first, as it hands the service to start() and sets
 * m_init, without which authenticateUser() does nothing. Requests return at once, and their
 * results arrive later in onNotice(), which splits them into successes and failures. Only a
 * sign-in and a loaded achievement list lead to more than a log line or a count.
 */
#include "client/services/CGameCenter.h"

#include "client/config/Constants.h"
#include "client/controller/CAchievementManager.h"
#include "framework/debug/CDebug.h"
#include "runtime/core/Singles.h"
#include "runtime/services/Services.h"

#include <fmt/format.h>

namespace plumwick {

using enum GameServices::Notice::Kind;

CGameCenter& CGameCenter::getInstance()
{
    return single<CGameCenter>();
}

void CGameCenter::init()
{
    GameServices* service = Services::current().gameServices.get();
    // Both tests are needed: a platform other than iOS may have game services of its own, and
    // these must not be started from here.
    if (service == nullptr || !Constants::isIos()) {
        CDebug::log("GameCenter is not supported on this platform.");
        return;
    }
    start(*service, &CAchievData::idGameCenter);
    CDebug::log("GameCenter Initialized.");
    if (!service->isAvailable()) {
        CDebug::log("this ios version doesn't have gameCenter.");
        return;
    }
    CDebug::log("Game Center is ready!");
    // Set only after start() and the availability test, and before authenticateUser(), which
    // checks it. On an iOS version without Game Center it is not set here, so no sign-in is tried.
    m_init = true;
    authenticateUser();
}

void CGameCenter::authenticateUser()
{
    if (m_init) {
        CDebug::log("try auth user.");
        m_service->signIn();
        CDebug::log("waiting for auth...");
    }
}

void CGameCenter::reportScore(int score)
{
    // A score is dropped, not queued, while canRequest() says no; reportAchievement() does the
    // same.
    if (canRequest()) {
        m_service->submitScore(LEADERBOARD_ID, score);
    }
}

void CGameCenter::reportAchievement(std::string_view idGameCenter)
{
    if (canRequest()) {
        m_service->unlock(idGameCenter);
    }
}

void CGameCenter::showLeaderboard()
{
    if (canShow()) {
        m_service->showLeaderboard(LEADERBOARD_ID, GameServices::TimeScope::TODAY);
    }
}

void CGameCenter::onNotice(const GameServices::Notice& notice)
{
    if (notice.failed) {
        onFailure(notice);
    } else {
        onSuccess(notice);
    }
}

void CGameCenter::onSuccess(const GameServices::Notice& notice)
{
    switch (notice.kind) {
    case SIGN_IN:
        onAuthenticated();
        break;
    case SCORE_SUBMISSION:
        CDebug::log(fmt::format("score report success:{},{}", notice.score, notice.id));
        break;
    case UNLOCK:
        CDebug::log("achievement report success:" + notice.id);
        break;
    case VIEW_OPENED:
        CDebug::log("gamecenter view opened.");
        break;
    case VIEW_CLOSED:
        CDebug::log("gamecenter view closed.");
        break;
    case ACHIEVEMENTS_LOAD:
        // The achievements are checked only after a successful load. A failed load falls to the
        // default case of onFailure() and is just logged.
        CAchievementManager::getInstance().checkAchievements();
        break;
    default:
        break;
    }
}

void CGameCenter::onFailure(const GameServices::Notice& notice)
{
    const std::string error = fmt::format("msg={},{}", notice.reason, notice.errorCode);
    switch (notice.kind) {
    case SIGN_IN:
        // Counted before the log line, so the pair, successes then failures, includes this
        // attempt: with inCount 1 and outCount 2 before the call, it prints [1/3].
        ++outCount;
        CDebug::log(fmt::format("[{}/{}] Auth failed:{}", inCount, outCount, notice.reason));
        break;
    case SCORE_SUBMISSION:
        CDebug::log(fmt::format("score report failed:{},{},{}", error, notice.score, notice.id));
        break;
    case UNLOCK:
        CDebug::log(fmt::format("achievement report failed:{},{}", error, notice.id));
        break;
    default:
        // Kinds without a case of their own are logged by their type name, so a failure of any
        // kind leaves a trace.
        CDebug::log(fmt::format("{}:{}", notice.type(), error));
        break;
    }
}

void CGameCenter::onAuthenticated()
{
    ++inCount;
    // Read only after a successful sign-in, and used here just for the log.
    const GameServices::Player player = m_service->player();
    CDebug::log(fmt::format("[{}/{}] auth player:{}={},underage?{}", inCount, outCount, player.name,
                            player.id, player.underage));
}

} // namespace plumwick
