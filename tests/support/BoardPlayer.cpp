/*
 * Finds the level on the game layer and plays it with taps at the middles of its tiles. Each wait
 * passes single frames until the board reaches the wanted state, and throws when its patience runs
 * out. A stored solution is read from the packed files, turned from indices into cells and then
 * tapped in order, with a wait for an open board before each tap.
 */
#include "support/BoardPlayer.h"

#include "client/data/CLevelDescClient.h"
#include "client/data/CSolutionData.h"
#include "client/display/level/CLevelView.h"
#include "framework/display/CLayerManager.h"
#include "framework/resources/CConfigResources.h"
#include "host/headless/HeadlessGame.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/io/PackedFiles.h"

#include <stdexcept>

namespace plumwick {
namespace {

// In frames: longer than a level's loading screen and objective card together.
constexpr int PATIENCE = 600;

CLevelView* findView()
{
    // Only the first child of the layer counts. A missing layer, an empty one or a first child of
    // another type all mean that there is no board.
    const Container* layer = CLayerManager::getInstance().getLayer(Constants::LAYER_GAME);
    return layer != nullptr && layer->childCount() > 0 ? dynamic_cast<CLevelView*>(&layer->childAt(0))
                                                       : nullptr;
}

Point middleOf(const CTileView& tile)
{
    // The origin of the tile's own coordinates serves as its middle.
    return tile.localToStage({});
}

std::string packedText(std::string_view name)
{
    return app().packedFiles().read(CConfigResources::getInstance().getUrl(name));
}

template <class Condition>
void passFramesUntil(HeadlessGame& game, Condition holds, const char* complaint)
{
    // A condition that holds already costs no frame; otherwise at most 600 pass.
    for (int waited = 0; !holds(); ++waited) {
        if (waited == PATIENCE) {
            throw std::runtime_error(complaint);
        }
        game.frames(1);
    }
}

} // namespace

CLevelView& BoardPlayer::view()
{
    CLevelView* found = findView();
    if (found == nullptr) {
        throw std::runtime_error("there is no board on the stage");
    }
    return *found;
}

CTileView& BoardPlayer::tile(Cell cell)
{
    CTileView* found = view().tiles().at(cell);
    if (found == nullptr) {
        throw std::runtime_error("there is no tile at " + std::to_string(cell.x) + ", " +
                                 std::to_string(cell.y));
    }
    return *found;
}

std::vector<Cell> BoardPlayer::solutionOf(const CLevelDescClient& level)
{
    const CLevelData grid = CLevelData::fromText(packedText(level.path), level.path).value();
    const std::string file = level.solutionPath();
    const CSolutionData solution = CSolutionData::fromText(packedText(file), file, grid).value();

    std::vector<Cell> cells;
    for (const int index : solution.arraySol) {
        // Indices run row by row: in a grid 8 wide, index 19 becomes x = 3, y = 2.
        cells.push_back({index % grid.width, index / grid.width});
    }
    return cells;
}

bool BoardPlayer::isRunning()
{
    // The view is looked for first, because view() throws when there is none.
    return findView() != nullptr && view().gui().button("bt_quit").enabled();
}

bool BoardPlayer::takesTaps()
{
    if (!isRunning() || view().locked) {
        return false;
    }
    // A touch at the middle of each remaining tile must land on that very tile, so a cover over
    // just one of them keeps the board closed. Deleted tiles are passed over.
    return std::ranges::all_of(view().tiles(), [](const auto& tile) {
        return tile->isDeleted || &app().stage().touchTarget(middleOf(*tile)) == tile.get();
    });
}

void BoardPlayer::tap(Cell cell) const
{
    m_game->tap(middleOf(tile(cell)));
}

void BoardPlayer::waitUntilOpen() const
{
    passFramesUntil(*m_game, takesTaps, "the board never took taps");
}

void BoardPlayer::settle() const
{
    // A move can also end the play, and the lock then no longer matters. Testing isRunning() first
    // also keeps view() from throwing once the board has left the stage.
    passFramesUntil(
        *m_game, [] { return !isRunning() || !view().locked; }, "the move never ended");
}

void BoardPlayer::play(const std::vector<Cell>& cells) const
{
    for (const Cell cell : cells) {
        waitUntilOpen();
        tap(cell);
    }
    settle();
}

void BoardPlayer::playSolution(const CLevelDescClient& level) const
{
    // Tiles can go until the board opens, so the list is filtered only after this wait.
    waitUntilOpen();
    std::vector<Cell> cells = solutionOf(level);
    std::erase_if(cells, [](Cell cell) { return tile(cell).isDeleted; });
    play(cells);
}

} // namespace plumwick
