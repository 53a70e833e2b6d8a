/*
 * Turns rows of text into a live board and the live board back into the same text, so that a test
 * can compare the two. `deal` writes the rows as level XML, has it parsed and passes it to
 * `start`, which replaces the view, HUD and rules and begins play. `clearBoard` takes those three
 * down again, and runs before a new board, a relaunch and the teardown. `desc` carries over from
 * one deal to the next until `loadMovies` sets it afresh.
 */
#include "BoardTest.h"

#include "framework/display/CLayerManager.h"
#include "framework/events/EventGame.h"
#include "framework/resources/CResourceManager.h"
#include "framework/tools/Texts.h"
#include "runtime/display/Stage.h"

#include <fmt/format.h>

namespace plumwick {
namespace {

// In the order of `CannonDirection`.
constexpr std::string_view ARROWS = "^>v<";

// Needs a cell of at least one character. "2b9" becomes type="2" gameplay="Bomb" value="9".
std::string attributesOf(const std::string& cell)
{
    if (cell == "#") {
        return R"(type="99")";
    }
    const std::string type = fmt::format(R"(type="{}")", cell[0]);
    if (cell.size() == 1) {
        return type;
    }
    // The position in `ARROWS` doubles as the enum value, so ">" at 1 is cast to direction 1.
    if (const std::size_t arrow = ARROWS.find(cell[1]); arrow != std::string_view::npos) {
        return fmt::format(R"({} gameplay="Cannon" value="{}")", type,
                           cannonDirectionName(static_cast<CannonDirection>(arrow)));
    }
    // Any second character other than "b" is taken as ice here, and the rest goes in as the
    // counter unchecked.
    return fmt::format(R"({} gameplay="{}" value="{}")", type, cell[1] == 'b' ? "Bomb" : "Freeze",
                       cell.substr(2));
}

// The reverse of `attributesOf`. A deleted tile is still in the view's grid, so it has to be told
// apart here to be drawn like an empty cell.
std::string drawingOf(const CTileView* tile)
{
    if (tile == nullptr || tile->isDeleted) {
        return ".";
    }
    if (tile->isWall) {
        return "#";
    }
    const CTileData& data = tile->tileData;
    if (const auto cannon = tile->cannon()) {
        return data.type + ARROWS[static_cast<std::size_t>(cannon->direction)];
    }
    if (tile->isBomb || tile->isFreeze) {
        return fmt::format("{}{}{}", data.type, tile->isBomb ? 'b' : 'i', data.count);
    }
    return data.type;
}

} // namespace

// GoogleTest calls this for failure messages; column 3 of row 1 prints as "3_1".
void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << cell.x << "_" << cell.y;
}

void BoardTest::SetUp()
{
    PlayerTest::SetUp();
    loadMovies();
}

void BoardTest::speak(const std::string& language)
{
    // The board goes before the relaunch, and the language is set before it so that the new run
    // starts with it.
    clearBoard();
    options.language = language;
    relaunch();
    loadMovies();
}

void BoardTest::loadMovies()
{
    // `speak` comes through here too, so a test sets its own objective after changing the
    // language.
    desc = level(20);
    desc.achievements = {{std::string(Constants::GAMEPLAY_CLEAR_BOARD)}};
    player().currentGameBg = "GAME_BG_2_OPTIM";

    int awaited = 0;
    turn([&] {
        CLayerManager::getInstance().setStage(&app().stage());
        CLayerManager::getInstance().addLayer(Constants::LAYER_GAME);
        for (const char* movie : {"GAME_OPTIM", "GAME_BG_2_OPTIM", "sound.movie"}) {
            ++awaited;
            // Only a success counts down, so a movie that fails to load keeps `awaited` above zero
            // and the wait below fails.
            CResourceManager::getInstance().load(
                CConfigResources::getInstance().getUrl(movie),
                {this, [&](const CResourceObject& file) { awaited -= file.success ? 1 : 0; }});
        }
    });
    ASSERT_TRUE(waitUntil([&] { return awaited == 0; }));
}

void BoardTest::TearDown()
{
    clearBoard();
    PlayerTest::TearDown();
}

// The width is that of the last row, so all rows need equally many cells. An empty cell writes no
// tile but still takes up its x.
void BoardTest::deal(const std::vector<std::string>& rows, const std::vector<int>& solution)
{
    std::string tiles;
    std::size_t width = 0;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::vector<std::string> cells = splitAt(rows[y], ' ');
        width = cells.size();
        for (std::size_t x = 0; x < width; ++x) {
            if (cells[x] != ".") {
                tiles += fmt::format(R"(<tile x="{}" y="{}" {}/>)", x, y, attributesOf(cells[x]));
            }
        }
    }
    const std::string file =
        fmt::format(R"(<level><tiles width="{}" height="{}">{}</tiles></level>)", width, rows.size(), tiles);
    start(CLevelData::fromText(file, "test").value(), {solution});
}

// The view is initialised first because the HUD takes it, and the rules last because they take
// both.
void BoardTest::start(const CLevelData& grid, const CSolutionData& solution)
{
    clearBoard();
    turn([&] {
        view = makeRef<CLevelView>();
        hud = makeOwned<CGuiGame>();
        rules = makeOwned<CTqGameplay>();
        view->init(grid, desc, *hud);
        hud->init(*view, desc);
        rules->init(*view, desc, *hud, solution);
        CLayerManager::getInstance().addChild(view, Constants::LAYER_GAME);

        // Counting begins before the rules start, so an ending during the start would be counted
        // too.
        endings = 0;
        rules->listen(EventGame::END_GAME, this, [this] { ++endings; });
        rules->start();
        hud->start();
        view->resumeAnim();
    });
}

void BoardTest::clearBoard()
{
    if (view) {
        turn([this] {
            view->removeFromParent();
            // Taken down in the reverse order of building; each field is already null while its
            // object is disposed.
            std::exchange(rules, nullptr)->dispose();
            std::exchange(hud, nullptr)->dispose();
            std::exchange(view, nullptr)->dispose();
        });
    }
}

std::vector<std::string> BoardTest::drawing()
{
    const CLevelView& shown = BoardPlayer::view();
    std::vector<std::string> rows(shown.levelData().height);
    for (int y = 0; y < shown.levelData().height; ++y) {
        for (int x = 0; x < shown.levelData().width; ++x) {
            rows[y] += (x > 0 ? " " : "") + drawingOf(shown.tiles().at({x, y}));
        }
    }
    return rows;
}

// A tile with two such clips is listed twice, so a doubled marker shows up in a comparison.
std::vector<Cell> BoardTest::cellsShowing(const std::string& symbol)
{
    std::vector<Cell> cells;
    for (const auto& tile : BoardPlayer::view().tiles()) {
        for (const auto& child : tile->children()) {
            if (child->symbol() == symbol) {
                cells.push_back(tile->cell());
            }
        }
    }
    return cells;
}

std::vector<std::string> BoardTest::sounds(const std::string& prefix)
{
    std::vector<std::string> names = sentNames("sound");
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

} // namespace plumwick
