// The board's building, its taps and its counters. The effects are in CLevelViewEffects.cpp.
#include "client/display/level/CLevelView.h"

#include "client/controller/CCtrlMyData.h"
#include "client/data/CScoreClient.h"
#include "client/display/level/BoardClips.h"
#include "client/display/level/CGuiGame.h"
#include "client/display/level/LevelBackground.h"
#include "client/display/level/PathDrawing.h"
#include "client/event/EventClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/resources/CResourceManager.h"
#include "framework/tools/CWaiter.h"
#include "runtime/events/TouchEvent.h"

#include <fmt/format.h>

#include <utility>

namespace plumwick {
namespace {

// What the border of the board takes from its width and from its height.
constexpr double BORDER_WIDTH = 60;
constexpr double BORDER_HEIGHT = 75;
// In frames: how long an explosion or a thaw is watched before play goes on.
constexpr int COUNTER_PAUSE = 30;

} // namespace

CLevelView::CLevelView() = default;
CLevelView::~CLevelView() = default;

// The steps build on one another: the border and the grid read `m_levelData`, and `addTiles` fills
// the container that `addFrame` finds. `m_hint` must exist before the first tap or removal, since
// both hide it. The idle movements rest from here until `resumeAnim`.
void CLevelView::init(CLevelData levelData, const CLevelDescClient& levelDesc, CGuiGame& hud)
{
    m_levelData = std::move(levelData);
    m_setTiles = levelDesc.setTiles;
    m_gui = &hud;
    m_hint = makeOwned<HintMarkers>();

    addBackground(levelDesc);
    addFrame(levelDesc.idStory);
    addTiles();
    pauseAnim();
}

// Needs an earlier `init`, because `stopEffects` uses `m_shake` and `removeTiles` uses `m_hint`
// and `m_contTiles` without a null test.
void CLevelView::dispose()
{
    endCallbacks();
    stopEffects();
    removeTiles();
    removeChildren();
}

Clip& CLevelView::gui() const
{
    return m_view->clip("gui");
}

int CLevelView::getCurrentFrame() const
{
    // Frames count from 1, with one block of `HEIGHTS` frames for each width. The smallest grid
    // gives 1, one row more gives 2, and one column more at the least height gives `HEIGHTS` + 1.
    constexpr int HEIGHTS = CLevelData::MAX_HEIGHT - CLevelData::MIN_HEIGHT + 1;
    return (m_levelData.width - CLevelData::MIN_WIDTH) * HEIGHTS + m_levelData.height -
           CLevelData::MIN_HEIGHT + 1;
}

void CLevelView::addBackground(const CLevelDescClient& levelDesc)
{
    // Added before the frame, so the background lies beneath it. With the flag off, the board has
    // none.
    if (*Constants::DEBUG_BG_LEVEL) {
        addChild(createEffect(backgroundClipName(levelDesc, CCtrlMyData::getInstance().currentGameBg)));
    }
}

void CLevelView::addFrame(int story)
{
    m_view = CResourceManager::createClip("GAME");
    addChild(m_view);
    // A plain pointer into the tree of `m_view`, which keeps the container alive.
    m_contTiles = &m_view->clip("game_board.tile_scaler.tiles_container");
    m_shake = makeOwned<Shake>(m_view->child("game_board"), AMPLITUDE);

    Clip& border = m_view->clip("game_board.board_container");
    // The label puts the width first: a grid 6 wide and 8 high asks for `grid_6_8`.
    border.stopAt(fmt::format("grid_{}_{}", m_levelData.width, m_levelData.height));
    CToolsClient::setText(border.text("level_number.txt"), std::to_string(story));
}

void CLevelView::addTiles()
{
    m_tiles = TileGrid(m_levelData.width, m_levelData.height);
    for (int y = 0; y < m_levelData.height; ++y) {
        for (int x = 0; x < m_levelData.width; ++x) {
            addCell({x, y});
        }
    }
    fitGrid();
}

void CLevelView::addCell(Cell cell)
{
    const CTileData* data = m_levelData.tileAt(cell.x, cell.y);
    // An empty cell gets a bare grid picture and no entry in `m_tiles`, so loops over the tiles
    // pass it by.
    if (data == nullptr) {
        const Ref<Clip> empty = createEffect("TILE_GRID");
        placeOnCell(*empty, cell);
        m_contTiles->addChild(empty);
        return;
    }

    const auto tile = makeRef<CTileView>();
    tile->init(*data, m_setTiles);
    tile->setName(fmt::format("tile_{}_{}", cell.x, cell.y));
    placeOnCell(*tile, cell);
    // A wall takes no taps at all. A frozen tile begins to take them in `dropIce`, when it thaws.
    if (!tile->isWall && !tile->isFreeze) {
        enableTile(*tile);
    }
    m_contTiles->addChild(tile);
    m_tiles.add(tile);
}

void CLevelView::fitGrid()
{
    const double gridWidth = m_levelData.width * SIZE_TILE;
    const double gridHeight = m_levelData.height * SIZE_TILE;
    // Centres the grid on the scaler's origin. With 6 columns the shift is 2.5 tiles to the left,
    // the distance from the middle of the grid to the middle of its first column.
    m_contTiles->setPosition((SIZE_TILE - gridWidth) / 2, (SIZE_TILE - gridHeight) / 2);

    const DisplayObject& border = m_view->child("game_board.board_container");
    // The longer side decides, and a square grid goes by its width. A grid 600 wide in a border
    // 660 wide gives (660 - 60) / 600 = 1.
    const double scale = gridWidth >= gridHeight ? (border.width() - BORDER_WIDTH) / gridWidth
                                                 : (border.height() - BORDER_HEIGHT) / gridHeight;
    m_view->child("game_board.tile_scaler").setScale(scale);
}

void CLevelView::removeTiles()
{
    // The markers and the selection go first, because both refer to tiles that are released below.
    m_hint->hide();
    currentTileSelected_1 = nullptr;
    currentTileSelected_2 = nullptr;
    for (const auto& tile : m_tiles) {
        tile->dispose();
    }
    m_tiles = {};
    m_contTiles->removeChildren();
}

void CLevelView::onClickTile(CTileView& tile)
{
    if (locked) {
        return;
    }
    hideFxNoMatching();
    m_hint->hide();
    locked = true;

    // A tap toggles, so a second tap on the first tile takes it back. That tap still counts as a
    // hit.
    tile.setSelected(!tile.selected());
    ++CScoreClient::getInstance().hits;
    m_gui->updateHits();
    if (tile.selected()) {
        raise(tile);
    }

    // Tapping A fills the first slot and tapping A again empties it; the counters drop both times.
    // Tapping A and then B fills the second slot, and the counters wait for the verdict on the
    // pair.
    if (currentTileSelected_1 == nullptr || currentTileSelected_1 == &tile) {
        currentTileSelected_1 = tile.selected() ? &tile : nullptr;
        decreaseCounters(true);
    } else if (currentTileSelected_2 == nullptr) {
        currentTileSelected_2 = &tile;
        dispatchLater(EventClient::CHECK_PAIR_SELECTED, 1);
    }
}

void CLevelView::onRollOverTile(CTileView& tile) const
{
    if (!locked) {
        tile.zoom();
    }
}

void CLevelView::onRollOutTile(CTileView& tile) const
{
    if (!locked) {
        tile.zoom(true);
    }
}

void CLevelView::resetSelectedTile()
{
    for (CTileView** slot : {&currentTileSelected_1, &currentTileSelected_2}) {
        if (CTileView* tile = std::exchange(*slot, nullptr)) {
            tile->setSelected(false);
        }
    }
    decreaseCounters(true);
}

void CLevelView::removeSelectedTile()
{
    // The list copies both pointers, so `spendTile` can clear the slots during the loop. A cannon
    // that was spent when its shot landed has left its slot empty and is skipped.
    for (CTileView* tile : {currentTileSelected_1, currentTileSelected_2}) {
        if (tile != nullptr) {
            spendTile(*tile);
        }
    }
    decreaseCounters();
}

// The tile must be one of the two selected, since whatever is not in the first slot is taken to be
// in the second.
void CLevelView::spendTile(CTileView& tile)
{
    (currentTileSelected_1 == &tile ? currentTileSelected_1 : currentTileSelected_2) = nullptr;
    tile.removeTile();
}

void CLevelView::decreaseCounters(bool checkLock, int amount)
{
    // Both kinds drop before either result is looked at, so ice loses its count even when a bomb
    // goes off. An explosion outranks the lock test: with a bomb and ice both at 1, one call
    // explodes and thaws, and just `BOMB_EXPLOSED` follows.
    const bool exploded = dropBombs(amount);
    const bool thawed = dropIce(amount);
    if (exploded) {
        locked = true;
        dispatchLater(EventClient::BOMB_EXPLOSED, COUNTER_PAUSE);
    } else if (checkLock && thawed) {
        dispatchLater(EventClient::CHECK_GAME_IS_LOCKED, COUNTER_PAUSE);
    } else if (checkLock) {
        dispatch(EventClient::CHECK_GAME_IS_LOCKED);
    }
}

// Tells whether a bomb exploded.
bool CLevelView::dropBombs(int amount)
{
    bool exploded = false;
    for (const auto& tile : m_tiles) {
        if (tile->isBomb && !tile->isDeleted) {
            tile->decreaseCounter(amount);
            // There is no early exit, so the bombs after an exploding one still count down.
            exploded = exploded || tile->explosed;
        }
    }
    return exploded;
}

// Tells whether a tile thawed.
bool CLevelView::dropIce(int amount)
{
    bool thawed = false;
    for (const auto& tile : m_tiles) {
        if (!tile->isFreeze) {
            continue;
        }
        tile->decreaseCounter(amount);
        // `thaw` clears the flag within the call above, so a tile that passes here has thawed just
        // now.
        if (tile->isFreeze) {
            continue;
        }
        thawed = true;
        raise(*tile);
        // In solution mode only the tile on offer takes taps.
        if (!CScoreClient::getInstance().solutionActived) {
            takeTaps(*tile);
        }
    }
    return thawed;
}

void CLevelView::dispatchLater(std::string_view type, int frames)
{
    // The lambda keeps a view of the name, not a copy, so `type` must refer to text that lasts
    // until the wait is over.
    CWaiter::after(frames, {this, [this, type] { dispatch(type); }});
}

void CLevelView::reInitBoard()
{
    // Each tile counts down in its own copy of the data, so `m_levelData` still describes the
    // opening position and the counters start afresh.
    removeTiles();
    addTiles();
}

void CLevelView::lockAllTiles()
{
    // This removes the listeners and is independent of `locked`. `activeTile` can then open a
    // single tile.
    for (const auto& tile : m_tiles) {
        disableTile(*tile);
    }
}

void CLevelView::activeTile(CTileView& tile)
{
    enableTile(tile);
    raise(tile);
}

void CLevelView::enableTile(CTileView& tile)
{
    takeTaps(tile);
    tile.setHandCursor(true);
}

void CLevelView::takeTaps(CTileView& tile)
{
    tile.listen(TouchEvent::TAP, this, [this, &tile] { onClickTile(tile); });
}

void CLevelView::disableTile(CTileView& tile)
{
    tile.unlisten(TouchEvent::TAP, this);
    tile.setHandCursor(false);
}

void CLevelView::raise(CTileView& tile)
{
    m_contTiles->setChildIndex(tile, m_contTiles->childCount());
}

CTileView* CLevelView::getTileByIndex(int index) const
{
    // With a width of 6, index 14 is column 2 of row 2, both counted from 0.
    return m_tiles.at({index % m_levelData.width, index / m_levelData.width});
}

} // namespace plumwick
