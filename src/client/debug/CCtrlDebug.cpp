/*
 * Carries out the debug requests that arrive on the event bus, choosing the action by `debugType`.
 * Single resources and unlocks are granted both to the local player and on the server through
 * `CWSDebug`, while wallets and error requests go to the server alone. Typed quantities are
 * checked before anything is granted.
 */
#include "client/debug/CCtrlDebug.h"

#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/debug/CWSDebug.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "framework/tools/Texts.h"
#include "runtime/Application.h"

#include <algorithm>

namespace plumwick {

namespace {

using Words = std::vector<std::string>;

std::optional<double> quantityIn(const std::string& text)
{
    const std::optional<double> quantity = finiteNumberIn(text);
    if (!quantity) {
        CDebug::log("quantity is not a number : " + text, CDebug::TRACE_ERROR);
    }
    return quantity;
}

void unlock(std::string_view type, std::string_view key)
{
    auto& player = CCtrlMyData::getInstance();
    // Grants only what the player does not own yet, so repeating an unlock neither adds a second
    // copy nor sends another request.
    if (player.getNbResouces(type, key) < 1) {
        const CGameResource resource(type, 0, 1, 0, 0, key);
        CWSDebug::getInstance().addResource(resource);
        player.addResource(resource);
    }
}

void unlockChapters(int count)
{
    // A count beyond the last chapter is cut: 50 with 12 chapters unlocks 12. Zero or a negative
    // count unlocks nothing.
    for (int number = 1; number <= std::min(count, *Constants::ID_STORY_LAST_CHAPTER); ++number) {
        unlock(Constants::TYPE_CHAPTER, CChapterData::idOf(number));
    }
}

void unlockLevels(int count)
{
    const auto& map = CCtrlMapData::getInstance();
    const int last = std::min(count, map.lastStory());
    for (int story = 1; story <= last; ++story) {
        // A story number for which the map gives no level is skipped, and the loop goes on.
        if (const CLevelDescClient* level = map.getLevelByIdStory(story)) {
            unlock(Constants::TYPE_LEVEL, level->id);
        }
    }
}

} // namespace

void CCtrlDebug::init()
{
    CEventManager::getInstance().listen(CDebugEvent::DEBUG_EVENT, this, &CCtrlDebug::onDebugEvent);

    // Without a configured address the web service is left as it was.
    if (const std::string url = app().options().configured("webServiceUrl"); !url.empty()) {
        CWebService::initWebServices(0, Settings::current().LANG, url);
    }
}

void CCtrlDebug::onDebugEvent(const Event& event)
{
    // The cast to a reference throws std::bad_cast for another event class, so whatever is sent
    // under `DEBUG_EVENT` must be a `CDebugEvent`.
    const std::string& request = dynamic_cast<const CDebugEvent&>(event).debugType;
    // Each branch reads the payload as the type documented beside its request constant, so the
    // sender must supply exactly that type. A request that matches no branch is ignored.
    if (request == CDebugEvent::ADD_RESSOURCE) {
        addRessource(CDebugEvent::dataOf<CDebugEvent::Grant>(event));
    } else if (request == CDebugEvent::UNLOCK_CHAPTERS) {
        unlockChapters(CDebugEvent::dataOf<int>(event));
    } else if (request == CDebugEvent::UNLOCK_LEVELS) {
        unlockLevels(CDebugEvent::dataOf<int>(event));
    } else if (request == CDebugEvent::ADD_WALLET) {
        addWallets(CDebugEvent::dataOf<Words>(event));
    } else if (request == CDebugEvent::ERROR_WS) {
        const auto& arguments = CDebugEvent::dataOf<Words>(event);
        CWSDebug::getInstance().createErrorWS(arguments.empty() ? "" : arguments[0]);
    }
}

void CCtrlDebug::addRessource(const CDebugEvent::Grant& grant)
{
    if (const auto quantity = quantityIn(grant.qty)) {
        // The key comes last in the constructor, after the numbers, although the console's data
        // lists it before the quantity.
        const CGameResource resource(grant.type, 1, *quantity, 100, 0, grant.value);
        CRewardManager::getInstance().addRewards({resource});
        CWSDebug::getInstance().addResource(resource);
    }
}

void CCtrlDebug::addWallets(const Words& arguments)
{
    constexpr std::size_t GROUP = 3;

    // One wallet type plus groups of three leaves a remainder of 1: 1, 4 or 7 arguments pass,
    // while 0, 3 or 5 are refused. A single argument sends a wallet with no resources.
    if (arguments.size() % GROUP != 1) {
        CDebug::log(CDebugEvent::WRONG_ARGUMENT_COUNT, CDebug::TRACE_ERROR);
        return;
    }
    ResourceList resources;
    for (std::size_t at = 1; at < arguments.size(); at += GROUP) {
        const auto quantity = quantityIn(arguments[at + 2]);
        if (!quantity) {
            // One bad quantity drops the whole wallet, since the request is sent only after the
            // loop.
            return;
        }
        resources.emplace_back(arguments[at], 0, *quantity, 0, 0, arguments[at + 1]);
    }
    CWSDebug::getInstance().addWallet(arguments[0], resources);
}

} // namespace plumwick
