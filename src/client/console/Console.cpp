/*
 * Gives the development console its game commands. `init` registers them in three groups through
 * `addCommand`, which checks the number of arguments before a command runs. Commands then act in
 * one of three ways: they send a `CDebugEvent` through the event manager, raise a switch in
 * `Constants` for the level code to read, or call a manager directly. Arguments stay text until a
 * command needs a number.
 */
#include "client/console/Console.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/debug/CDebugEvent.h"
#include "client/debug/CWSDebug.h"
#include "client/tuto/CTutoManager.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/CEventManager.h"
#include "framework/tools/Texts.h"

#include <stdexcept>

namespace plumwick {

namespace {

using Words = DebugConsole::Words;

// Thrown on purpose, to see that the game survives an uncaught error.
struct TestError : std::runtime_error {
    explicit TestError(int id) : std::runtime_error("test error"), errorID(id) {}

    int errorID;
};

void send(const CDebugEvent& event)
{
    CEventManager::getInstance().dispatch(event);
}

// Wraps a grant in an `ADD_RESSOURCE` event. The quantity travels as the text that was typed and
// is not checked here; commands that name a single thing, such as a level, rely on the default of
// "1".
void grant(std::string_view type, std::string_view key, std::string_view quantity = "1")
{
    send({CDebugEvent::ADD_RESSOURCE,
          CDebugEvent::Grant{std::string(type), std::string(key), std::string(quantity)}});
}

// Zero stands for a missing argument, so commands registered with no required arguments can call
// this without a test of their own.
int firstNumber(const Words& arguments)
{
    return arguments.empty() ? 0 : cutToInt(arguments[0]);
}

// The variant of "win" or "lose" that a single argument names.
int variantOf(const Words& arguments)
{
    // "win 3" gives 3, while "win" and "win 3 1" both give 0, the plain variant.
    return arguments.size() == 1 ? firstNumber(arguments) : 0;
}

void addLevelStory(const Words& arguments)
{
    // Translates a position in the story into the level's own id, which is what a grant takes as
    // its key. A number that belongs to no level grants nothing.
    if (const CLevelDescClient* level =
            CCtrlMapData::getInstance().getLevelByIdStory(firstNumber(arguments))) {
        grant(Constants::TYPE_LEVEL, level->id);
    }
}

void win(const Words& arguments)
{
    // The variants build on each other: 2 adds the booster badge to the basic one, and 3 adds the
    // hits badge to both. Other numbers win with the basic badge alone.
    const int badges = variantOf(arguments);
    Constants::WIN = true;
    Constants::WIN_BADGE_BASE = true;
    if (badges == 2 || badges == 3) {
        Constants::WIN_BADGE_BOOSTER = true;
    }
    if (badges == 3) {
        Constants::WIN_BADGE_HITS = true;
    }
}

// The digits name the objectives that fail: 1 the basic one, 2 the level's other one.
void lose(const Words& arguments)
{
    // "lose" and "lose 1" fail the basic objective, "lose 2" only the other one, and "lose 12"
    // both. A number not listed here falls back to the basic objective, so a loss has at least one
    // failed objective.
    const int objectives = variantOf(arguments);
    Constants::LOSE = true;
    if (objectives != 2) {
        Constants::LOSE_OBJ_BASE = true;
    }
    if (objectives == 2 || objectives == 12) {
        Constants::LOSE_OBJ_OTHER = true;
    }
}

void showError(const Words& arguments)
{
    // With a number, the error leaves the command uncaught by this class and carries that number
    // as its id; without one, the web service's error popup is shown instead.
    if (!arguments.empty()) {
        throw TestError(firstNumber(arguments));
    }
    CWSDebug::getInstance().showErrorPopup();
}

} // namespace

Console::Console()
{
    CDebug::LOG_TIME = true;
    TYPE_AVAILABLE[TYPE_WS] = true;
}

void Console::init(Container* container, std::string_view layerName)
{
    // The framework's console is set up before the game adds its own commands to it.
    DebugConsole::init(container, layerName);
    registerProgressCommands();
    registerLevelCommands();
    registerToolCommands();
}

void Console::keyPressOnStage(const KeyEvent& key)
{
    if (key.code == *KEY_SHOW_CONSOLE || (key.code == '1' && key.ctrl && key.shift)) {
        toggleConsole();
    }
}

// The count is a minimum: extra arguments are passed on. Commands index their words without a
// check, so the count given here must cover the highest index used, as 2 does for `words[1]` in
// "addBadge".
void Console::addCommand(std::string_view name, std::size_t argumentsNeeded,
                         std::function<void(const Words&)> command)
{
    // The count and the command are held by value, since the registered function runs long after
    // this call has returned.
    registerCommand(
        name, {this, [argumentsNeeded, command = std::move(command)](DebugConsole&, const Words& arguments) {
                   if (arguments.size() < argumentsNeeded) {
                       CDebug::log(CDebugEvent::WRONG_ARGUMENT_COUNT, CDebug::TRACE_ERROR);
                   } else {
                       command(arguments);
                   }
               }});
}

void Console::registerProgressCommands()
{
    addCommand("saveProfile", 0, [](const Words&) { CCtrlMyData::getInstance().saveMyData(); });
    addCommand("addChapter", 1, [](const Words& words) { grant(Constants::TYPE_CHAPTER, words[0]); });
    addCommand("addLevel", 1, [](const Words& words) { grant(Constants::TYPE_LEVEL, words[0]); });
    addCommand("addLevelStory", 1, addLevelStory);
    // Needs no argument: a bare "unlockChapter" sends 0, and the receiver of the event decides
    // what that means. "unlockLevel" works alike.
    addCommand("unlockChapter", 0, [](const Words& words) {
        send({CDebugEvent::UNLOCK_CHAPTERS, firstNumber(words)});
    });
    addCommand("unlockLevel", 0, [](const Words& words) {
        send({CDebugEvent::UNLOCK_LEVELS, firstNumber(words)});
    });
    addCommand("addHardCurrency", 1, [](const Words& words) {
        grant(Constants::TYPE_CURRENCY, Constants::TYPE_HARDCURRENCY, words[0]);
    });
    addCommand("addEnergy", 1,
               [](const Words& words) { grant(Constants::TYPE_ENERGY, Constants::TYPE_ENERGY, words[0]); });
    // The key is a chapter id, so "addBadge chap3 5" sends type "badge", key "chap3" and quantity
    // "5".
    addCommand("addBadge", 2, [](const Words& words) { grant(Constants::TYPE_BADGE, words[0], words[1]); });
    addCommand("buyLevel", 1, [](const Words&) {});
    // The words go out as one list, in the order typed, so the receiver depends on their
    // positions.
    addCommand("addWallet", 4, [](const Words& words) { send({CDebugEvent::ADD_WALLET, words}); });
}

void Console::registerLevelCommands()
{
    addCommand("lose", 0, lose);
    addCommand("win", 0, win);
    addCommand("hideBGLevel", 0, [](const Words&) { Constants::DEBUG_BG_LEVEL = false; });
    addCommand("showBGLevel", 0, [](const Words&) { Constants::DEBUG_BG_LEVEL = true; });
    addCommand("forceTuto", 0, [](const Words&) { Constants::DEBUG_FORCE_TUTO = true; });
    addCommand("showTuto", 1,
               [](const Words& words) { CTutoManager::getInstance().showTutoDebug(words[0]); });
}

void Console::registerToolCommands()
{
    addCommand("showVersion", 0,
               [](const Words&) { CDebug::log("VERSION 22/06/2015 17:01", CDebug::TRACE_INFO); });
    addCommand("showError", 0, showError);
    addCommand("errorWS", 0, [](const Words& words) { send({CDebugEvent::ERROR_WS, words}); });
    addCommand("showFPS", 0, [](const Words&) { send(CDebugEvent(CDebugEvent::SHOW_FPS)); });
    addCommand("hideFPS", 0, [](const Words&) { send(CDebugEvent(CDebugEvent::HIDE_FPS)); });
    addCommand("stageQuality", 1,
               [](const Words& words) { CLayerManager::getInstance().setStageQuality(words[0]); });
}

} // namespace plumwick
