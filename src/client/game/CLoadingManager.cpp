/*
 * Runs the start-up as one chain of steps: load and parse the resource list, load the files it
 * serves, parse the data files, start the services, and launch the game. The loading steps note
 * the loader id of each file, and later steps look up their text by it. The other steps end
 * through finishStep, which moves the loading bar and lets the next step begin two frames later. A
 * missing resource list stops the application, while other files that cannot be read are passed
 * over. The last step sends LAUNCH_MAP to the owner.
 */
#include "client/game/CLoadingManager.h"

#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/controller/CAchievementManager.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/COpenGraphManager.h"
#include "client/controller/CStatics.h"
#include "client/controller/CTipsManager.h"
#include "client/display/CLoading.h"
#include "client/event/EventClient.h"
#include "client/services/CAdMob.h"
#include "client/services/CAttribution.h"
#include "client/services/CDeviceServices.h"
#include "client/services/CFacebookManager.h"
#include "client/services/CGameCenter.h"
#include "client/services/CGoogleAnalytics.h"
#include "client/services/CGooglePlay.h"
#include "client/services/CRateReminder.h"
#include "client/services/CSocialShare.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tuto/CTutoManager.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "framework/enums/EFinalEventTypes.h"
#include "framework/events/CEventManager.h"
#include "framework/events/EventGame.h"
#include "framework/resources/CConfigResources.h"
#include "framework/resources/CResourceManager.h"
#include "framework/text/CDictionaryManager.h"
#include "framework/tools/CWaiter.h"
#include "runtime/Application.h"
#include "runtime/core/Report.h"

#include <array>
#include <cstdlib>

namespace plumwick {
namespace {

constexpr std::string_view DICTIONARY = "i18n.xml";
constexpr std::string_view MAP = "map.map.xml";
constexpr std::string_view SETTINGS = "config.setting.xml";
constexpr std::string_view ENTITIES = "config.entities.xml";
constexpr std::string_view TUTORIALS = "tuto.tuto.xml";
constexpr std::string_view OPEN_GRAPH = "openGraph.openGraph.xml";
constexpr std::string_view TIPS = "tips.tips.xml";
constexpr std::string_view ACHIEVEMENTS = "achievement.achievement.xml";
constexpr std::string_view SOUNDS = "sound.sound.movie";

// The order fixes which loader id belongs to which name, as the ids are paired with this list by
// index. Later steps look up their file without testing for a miss, so a file taken out here must
// take its step with it. The size is written out: an entry too few would leave an empty name at
// the end.
constexpr std::array<std::string_view, 17> START_UP_FILES{
    DICTIONARY,
    MAP,
    SETTINGS,
    ENTITIES,
    TUTORIALS,
    OPEN_GRAPH,
    TIPS,
    ACHIEVEMENTS,
    "graph.GAME_OPTIM.movie",
    "graph.LOADING_CHAPTER.movie",
    "graph.LOADING_LEVEL.movie",
    "graph.POPUPS.movie",
    "graph.MAP.movie",
    "graph.MENU.movie",
    "graph.DIALS.movie",
    "graph.TUTOS_OPTIM.movie",
    SOUNDS,
};

// The two loading steps, and the file that completes the second, move the bar no further.
constexpr int UNCOUNTED_UNITS = 3;
// Leaves time for the bar's new value to be drawn before the next step's work begins.
constexpr int FRAMES_BETWEEN_STEPS = 2;

} // namespace

CLoadingManager::CLoadingManager()
{
    addResourceSteps();
    addDataSteps();
    addServiceSteps();
    addStep("launchGame", [this] { launchGame(); });

    // Must follow the adding of the steps, as it counts them. There are 3 resource, 8 data and 9
    // service steps and the launch, 21 in all; with 17 files and 3 uncounted units that makes 35.
    m_total = m_steps.getNbStep() + static_cast<int>(START_UP_FILES.size()) - UNCOUNTED_UNITS;
    m_remaining = m_total;
    CLoading::changeValue(0);
}

void CLoadingManager::start()
{
    m_steps.start({});
}

void CLoadingManager::addResourceSteps()
{
    using Ids = CStepManager::LoaderIds;
    const auto keepListId = [this](const Ids& ids) { m_resourceListId = ids.front(); };
    // Runs when loadResources hands over its ids. If there were more ids than names, at() would
    // throw instead of reading past the list.
    const auto keepIds = [this](const Ids& ids) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            m_loaderIds.emplace(START_UP_FILES.at(i), ids[i]);
        }
    };
    m_steps.addLoadingStep("loadConfigResource", {Settings::current().CONFIG_RESOURCES_URL},
                           {this, keepListId}, false);
    m_steps.addStepAsynch("parseConfigResource", {this, [this] { parseConfigResource(); }});
    m_steps.addLoadingStep("loadResources", {START_UP_FILES.begin(), START_UP_FILES.end()}, {this, keepIds},
                           true, {this, [this](int /*awaited*/) { countUnit(); }});
}

void CLoadingManager::addDataSteps()
{
    addDataStep("parseDico", DICTIONARY, [](XmlNode root) {
        CDictionaryManager::getInstance().addContent(root, CDictionaryManager::CONTENT_XML,
                                                     Settings::current().commonDictionary());
    });
    addDataStep("parseMap", MAP, [](XmlNode root) { CCtrlMapData::getInstance().parseMap(root, MAP); });
    addDataStep("parseEntities", ENTITIES, [](XmlNode root) { CStatics::getInstance().parseEntities(root); });
    addDataStep("parseSettings", SETTINGS, [](XmlNode root) { CStatics::getInstance().parseSetting(root); });
    addDataStep("parseTuto", TUTORIALS, [](XmlNode root) { CTutoManager::getInstance().parseTuto(root); });
    addDataStep("parseOpenGraph", OPEN_GRAPH,
                [](XmlNode root) { COpenGraphManager::getInstance().parseOpenGraph(root); });
    addDataStep("parseTips", TIPS, [](XmlNode root) { CTipsManager::getInstance().parseTips(root); });
    // Written out, unlike the data steps above, because it uses the result of parseFile: without
    // achievements a line is logged and the start-up goes on.
    addStep("parseAchievement", [this] {
        const auto parse = [](XmlNode root) {
            CAchievementManager::getInstance().createDataAchievements(root);
        };
        if (!parseFile(m_loaderIds.find(ACHIEVEMENTS)->second, ACHIEVEMENTS, parse)) {
            CDebug::log("No achievments founded", CDebug::TRACE_INFO);
        }
    });
}

void CLoadingManager::addServiceSteps()
{
    addStep("initSound", [this] {
        CAudioManagerClient::applySettings();
        prepareEffects();
    });
    addStep("initInfoMobile", [] { CDeviceServices::getInstance().init(); });
    addStep("initGoogleAnalytics", [] { CGoogleAnalytics::getInstance().init(); });
    addStep("initAttribution", [] { CAttribution::getInstance().init(); });
    m_steps.addStepAsynch("getProfil", {this, [this] { getProfil(); }});
    addStep("initAdMob", [] { CAdMob::getInstance().init(); });
    m_steps.addStepAsynch("initSocialShare", {this, [this] { initSocialShare(); }});
    addStep("initRateReminder", [] { CRateReminder::getInstance().init(); });
    // One step is added in either case, so the total of the loading bar is the same on both
    // platforms.
    if (Constants::isIos()) {
        addStep("initGameCenter", [] { CGameCenter::getInstance().init(); });
    } else {
        addStep("initGooglePlay", [] { CGooglePlay::getInstance().init(); });
    }
}

// Registers the work as an asynchronous step, since its return does not end it: finishStep does,
// after its pause. Work that completes later than it returns cannot use this and has to be added
// directly, with its own call to finishStep, as getProfil does.
void CLoadingManager::addStep(std::string_view name, std::function<void()> work)
{
    const auto run = [this, work = std::move(work)] {
        runGuarded(work);
        finishStep();
    };
    m_steps.addStepAsynch(name, {this, run});
}

void CLoadingManager::addDataStep(std::string_view name, std::string_view resourceName, Parser parse)
{
    // The id is looked up when the step runs, because at registration no file has been loaded and
    // the map of ids is empty. The captured name is a view and not a copy, so it must refer to
    // text that lives on, such as the constants above.
    addStep(name, [this, resourceName, parse = std::move(parse)] {
        parseFile(m_loaderIds.find(resourceName)->second, resourceName, parse);
    });
}

// Returns false both for a file without text and for one that is not valid XML, but reports the
// second alone. The document is local to this call, so the parser does its reading before it
// returns.
bool CLoadingManager::parseFile(const std::string& loaderId, std::string_view name, const Parser& parse)
{
    const auto text = CResourceManager::getInstance().takeText(loaderId);
    if (!text) {
        return false;
    }
    const XmlDocument document(*text);
    if (!document) {
        reportProblem(std::string(name) + ": " + document.error());
        return false;
    }
    parse(document.root());
    return true;
}

void CLoadingManager::parseConfigResource()
{
    // Set before parsing, so that an INITIALISED sent while the list is parsed is still heard.
    // That event ends the step; on failure the step is left open and the application is told to
    // exit.
    CEventManager::getInstance().listenOnce(EventGame::INITIALISED, this, &CLoadingManager::finishStep);
    const std::string& address = Settings::current().CONFIG_RESOURCES_URL;
    if (!parseFile(m_resourceListId, address,
                   [](XmlNode root) { CConfigResources::getInstance().parseConfig(root); })) {
        reportProblem("the game cannot start without its resource list, " + address);
        app().exit(EXIT_FAILURE);
    }
}

void CLoadingManager::prepareEffects() const
{
    const LoadedFile* library = CResourceManager::getInstance().getLoader(m_loaderIds.find(SOUNDS)->second);
    // Without a loaded sound library no effects are prepared, and the step still ends as usual.
    if (library != nullptr && library->movie) {
        CAudioManagerClient::prepareEffects(*library->movie);
    }
}

void CLoadingManager::getProfil()
{
    // The listener comes first, as the profile may be updated while loadPlayer is still running.
    // Even then m_playerKind is set before the next step starts, because finishStep waits two
    // frames.
    CEventManager::getInstance().listenOnce(EFinalEventTypes::PROFILE_UPDATED, this,
                                            &CLoadingManager::finishStep);
    m_playerKind = CSaveFile::getInstance().loadPlayer();
}

void CLoadingManager::initSocialShare()
{
    CSocialShare::getInstance().init();
    // The step lasts until this callback comes. It has to precede launchGame, which asks whether
    // the player is connected.
    CFacebookManager::getInstance().init({this, [this] { finishStep(); }});
}

// Comes last because it needs the player kind from getProfil and the services started before it. A
// new player is saved here for the first time in this sequence, while a returning one has the
// visit and the story position tracked.
void CLoadingManager::launchGame()
{
    CWSTracker& tracker = CWSTracker::getInstance();
    CCtrlMyData& player = CCtrlMyData::getInstance();
    if (m_playerKind == CSaveFile::PlayerKind::NEW_USER) {
        tracker.track("USER", "", "NEW_USER");
        player.saveMyData();
        CAttribution::getInstance().TrackEvent(CAttribution::tokenOf(CAttribution::Moment::NEW_USER));
    } else {
        tracker.track("USER", CFacebookManager::getInstance().connected() ? "FB_CONNECT" : "NO_FB", "VISIT");
        tracker.track("USER", std::string(Constants::TRACKER_LEVEL) + std::to_string(player.getMyidStory()),
                      "POSITION");
    }
    // The owner builds the map inside this call, and finishStep still runs on this object
    // afterwards to count the last unit. A handler must therefore not destroy the loading manager.
    dispatch(EventClient::LAUNCH_MAP);
}

void CLoadingManager::countUnit()
{
    --m_remaining;
    // Gives the share done, from 0 to 1: after 7 of 35 units, 28 remain and the bar is at 0.2.
    // Without the cast the integer division would give 0 until the last unit.
    CLoading::changeValue(static_cast<double>(m_total - m_remaining) / m_total);
}

// To be called once for each step that is not a loading step. A second call would end the
// following step too early and carry the bar past its full value.
void CLoadingManager::finishStep()
{
    countUnit();
    CWaiter::after(FRAMES_BETWEEN_STEPS, {this, [this] { m_steps.endStep(); }});
}

} // namespace plumwick
