/*
 * Runs sign-in, scores and achievements on Google Play through the service that
 * GameServicesWrapper holds. init starts the service and signs in; the answers come back later as
 * notices to onNotice. A successful sign-in makes onSignedIn request the achievements, and their
 * arrival makes takeAchievements mark the unlocked ones as won in CAchievementManager. Requests
 * made before the player is signed in are dropped by canRequest or canShow.
 */
#include "client/services/CGooglePlay.h"

#include "client/config/Constants.h"
#include "client/controller/CAchievementManager.h"
#include "framework/debug/CDebug.h"
#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/services/Services.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumwick {

namespace {

void takeAchievements(const std::vector<GameServices::Achievement>& loaded)
{
    CAchievementManager& manager = CAchievementManager::getInstance();
    for (const GameServices::Achievement& achievement : loaded) {
        // The service knows an achievement by its own id, so the match is on idGooglePlay, while
        // addAchievWon gets the game's id. An id without a match gives end() and is skipped.
        const auto own =
            std::ranges::find(manager.achievements(), achievement.id, &CAchievData::idGooglePlay);
        if (achievement.unlocked && own != manager.achievements().end()) {
            manager.addAchievWon(own->id);
        }
    }
    CDebug::log(fmt::format("Loaded {} achievements!", loaded.size()));
    // Runs once after the whole list is merged, and also when the list was empty.
    manager.checkAchievements();
}

void logLeaderboards(const std::vector<std::string>& names)
{
    std::string line = "Loaded leaderboards: ";
    for (const std::string& name : names) {
        line.append(name).append(",");
    }
    CDebug::log(line);
}

} // namespace

CGooglePlay::CGooglePlay()
    : GameServicesWrapper("Not signed in!"),
      TEST_LEADERBOARD_ID(app().options().configured("googlePlayLeaderboardId"))
{}

CGooglePlay& CGooglePlay::getInstance()
{
    return single<CGooglePlay>();
}

void CGooglePlay::init()
{
    GameServices* service = Services::current().gameServices.get();
    // On iOS this stops even if there is a service. m_init then stays false, which turns signIn
    // and the requests below into no-ops.
    if (service == nullptr || Constants::isIos()) {
        CDebug::log("Google Play Games is not supported on this platform.");
        return;
    }
    // Must come before signIn, since start sets m_service and registers the listener that receives
    // the sign-in's outcome.
    start(*service, &CAchievData::idGooglePlay);
    CDebug::log("Google Play Games version " + service->version());
    // signIn checks this flag, so setting it after the call would skip the first sign-in.
    m_init = true;
    signIn();
}

void CGooglePlay::signIn()
{
    // Checks m_init and not canRequest, which would refuse precisely because the player is not
    // signed in yet.
    if (m_init) {
        CDebug::log("Attempting to sign in...");
        m_service->signIn();
        CDebug::log("Waiting for sign in response...");
    }
}

void CGooglePlay::submitScore(int score)
{
    if (canRequest()) {
        m_service->submitScore(TEST_LEADERBOARD_ID, score);
    }
}

void CGooglePlay::unlockAchievement(std::string_view idGooglePlay)
{
    if (canRequest()) {
        CDebug::log(fmt::format("Unlocking achievement id {}", idGooglePlay));
        m_service->unlock(idGooglePlay);
    }
}

void CGooglePlay::showAllLeaderboards()
{
    if (canShow()) {
        CDebug::log("Showing leaderboards...");
        m_service->showAllLeaderboards();
    }
}

void CGooglePlay::loadAchievements()
{
    if (canRequest()) {
        CDebug::log("Loading achievements...");
        m_service->loadAchievements();
    }
}

void CGooglePlay::onNotice(const GameServices::Notice& notice)
{
    // A failure of any kind ends here, so the cases below can rely on a successful notice. Nothing
    // is tried again.
    if (notice.failed) {
        CDebug::log(fmt::format("ERROR: {}: {}", notice.type(), notice.reason));
        return;
    }
    using enum GameServices::Notice::Kind;
    switch (notice.kind) {
    case SIGN_IN:
        onSignedIn();
        break;
    case SIGN_OUT:
        CDebug::log("Player signed out!");
        break;
    case SCORE_SUBMISSION:
        CDebug::log(fmt::format("Score {} submitted to leaderboard {}", notice.score, notice.id));
        break;
    case UNLOCK:
        CDebug::log(fmt::format("The achievement '{}' was unlocked!", notice.id));
        break;
    case VIEW_OPENED:
        break;
    case VIEW_CLOSED:
        CDebug::log("Games View dismissed.");
        break;
    case ACHIEVEMENTS_LOAD:
        takeAchievements(notice.achievements);
        break;
    case LEADERBOARDS_LOAD:
        logLeaderboards(notice.leaderboardNames);
        break;
    case SCORES_LOAD:
        CDebug::log(fmt::format("Loaded {} scores for board {}", notice.scores.size(), notice.id));
        break;
    }
}

void CGooglePlay::onSignedIn()
{
    const GameServices::Player player = m_service->player();
    CDebug::log(fmt::format("Player signed in! : {} ({})", player.id, player.name));
    // Passes through canRequest, so the service must already report the player as signed in when
    // it sends this notice; otherwise the load is dropped.
    loadAchievements();
}

} // namespace plumwick
