/*
 * Chains three loads, where the handler of each finished file starts the next and the last one
 * answers through `m_onLoaded`. The solution is read against the grid, so the grid has to be
 * stored first. The player's `currentGameBg` and the static `m_backgroundId` form a pair that
 * outlives a single loader: the first names the background in memory, the second is the id to
 * unload it by.
 */
#include "client/controller/level/LevelLoader.h"

#include "client/config/Settings.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "framework/debug/CDebug.h"
#include "framework/resources/CConfigResources.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/core/Report.h"

namespace plumwick {
namespace {

void logFailure(std::string_view what, const CResourceObject& result)
{
    CDebug::log("Cannot find " + std::string(what) + " " + result.url, CDebug::TRACE_ERROR);
}

// From the chapter's "MAP_BG_1_OPTIM" to "GAME_BG_1_OPTIM".
std::string backgroundOf(const CLevelDescClient& level)
{
    // Only the first "MAP" is replaced, and a name without it is returned unchanged. A level that
    // belongs to no chapter gives an empty name.
    constexpr std::string_view MAP = "MAP";

    const CChapterData* chapter = CCtrlMapData::getInstance().getChapterByLevelId(level.id);
    std::string name = chapter != nullptr ? chapter->mapGraph : "";
    if (const std::size_t at = name.find(MAP); at != std::string::npos) {
        name.replace(at, MAP.size(), "GAME");
    }
    return name;
}

} // namespace

LevelLoader::LevelLoader(const CLevelDescClient& level, Done onLoaded)
    : m_level(level), m_onLoaded(std::move(onLoaded))
{
    load(level.path, &LevelLoader::onLevelLoaded);
}

// Looks up the file's address, adds the version to it and binds the member handler to this loader.
// The returned id matters for the background alone, which is unloaded by it later.
std::string LevelLoader::load(std::string_view resourceName, Handler handler)
{
    const std::string address = CConfigResources::getInstance().getUrl(resourceName);
    if (address.empty()) {
        reportProblem("The resource list has no file " + std::string(resourceName));
    }
    const std::string url = address + Settings::current().getVersion();
    return CResourceManager::getInstance().load(
        url, {this, [this, handler](const CResourceObject& result) { (this->*handler)(result); }});
}

void LevelLoader::onLevelLoaded(const CResourceObject& result)
{
    const auto text = CResourceManager::getInstance().takeText(result.ID);
    // A missing text and a text that cannot be parsed both end up as an empty `grid`, so one test
    // covers both.
    auto grid = text ? CLevelData::fromText(*text, result.url) : std::nullopt;
    if (!grid) {
        logFailure("level data", result);
        return;
    }
    m_levelData = std::move(*grid);
    load(m_level.solutionPath(), &LevelLoader::onSolutionLoaded);
}

void LevelLoader::onSolutionLoaded(const CResourceObject& result)
{
    const auto text = CResourceManager::getInstance().takeText(result.ID);
    auto solution = text ? CSolutionData::fromText(*text, result.url, m_levelData) : std::nullopt;
    if (!solution) {
        logFailure("sol data", result);
        return;
    }
    m_solData = std::move(*solution);
    loadBackground();
}

void LevelLoader::loadBackground()
{
    // A reference, so that the assignment below changes the player's own field.
    std::string& loaded = CCtrlMyData::getInstance().currentGameBg;
    const std::string wanted = backgroundOf(m_level);
    // A second level of the same chapter ends here: nothing is loaded, and the answer is given
    // within this call.
    if (wanted == loaded) {
        m_onLoaded(m_levelData, m_solData);
        return;
    }
    if (!loaded.empty()) {
        CResourceManager::getInstance().unload(*m_backgroundId);
    }
    loaded = wanted;
    m_backgroundId = load(wanted, &LevelLoader::onBackgroundLoaded);
}

void LevelLoader::onBackgroundLoaded(const CResourceObject& result)
{
    if (!result.success) {
        logFailure("bg game", result);
        // The name was noted when the load began. If it stayed, the next level of this chapter
        // would take the background for loaded and skip it.
        CCtrlMyData::getInstance().currentGameBg.clear();
        return;
    }
    m_onLoaded(m_levelData, m_solData);
}

} // namespace plumwick
