#pragma once

#include "client/data/CLevelData.h"
#include "client/display/level/HintMarkers.h"
#include "client/display/level/TileGrid.h"

#include <string>
#include <string_view>

namespace plumwick {

class ReadiedClips;

class CGuiGame;
class CLevelDescClient;
class PathDrawing;

// The board of one play: background, frame and tiles. It takes taps, keeps the selection, runs the counters
// down and plays the effects that the rules ask for. It decides nothing itself, but asks the rules by the
// events `CHECK_PAIR_SELECTED`, `CHECK_GAME_IS_LOCKED` and `BOMB_EXPLOSED`.
class CLevelView : public Container {
public:
    static constexpr int AMPLITUDE = 10;

    CLevelView();
    ~CLevelView() override;

    // The HUD must outlive the view's play.
    void init(CLevelData levelData, const CLevelDescClient& levelDesc, CGuiGame& hud);
    void dispose();

    const CLevelData& levelData() const { return m_levelData; }
    const TileGrid& tiles() const { return m_tiles; }
    // Holds the tiles, the empty cells and the effects that lie on them.
    Container& contTiles() const { return *m_contTiles; }
    // The clip that the HUD drives.
    Clip& gui() const;
    // The frame of the board's border that suits this grid.
    int getCurrentFrame() const;

    // Taps and the selection.

    // Every accepted tap closes the input, and drops the counters once: a second tile's when its pair has
    // been reset or removed, any other at once.
    void onClickTile(CTileView& tile);
    void onRollOverTile(CTileView& tile) const;
    void onRollOutTile(CTileView& tile) const;
    // After a refused pair. A lock test follows.
    void resetSelectedTile();
    // After a joined pair. The rules test the board themselves.
    void removeSelectedTile();
    // Takes one tile out of the selection and out of play, without dropping the counters.
    void spendTile(CTileView& tile);
    void decreaseCounters(bool checkLock = false, int amount = 1);

    // Effects.

    // Copies of the effects that the board's tiles may play as they leave play, where they will play, for the
    // level's readying to decode their pictures. Built off the stage, which `layerName` will hold it in.
    void readyEffects(ReadiedClips& effects, std::string_view layerName) const;
    // Brings a tile above the others.
    void raise(CTileView& tile);
    void pauseAnim();
    void resumeAnim();
    void showFxScratch(const PairPath& path, Callback<> onDone);
    // The cannon leaves play when the shot lands, and so does the target if it is a wall.
    void showFxCannon(CTileView& cannon, CTileView& target, Callback<> onDone);
    // The shot alone, without the shake of the board.
    void fxCannonBetweenTwoTiles(CTileView& cannon, CTileView& target, Callback<> onDone);
    void showFxNoMatching(std::string_view key);
    // With its sound it is the short shake of a refused pair, and ends by resetting the selection. Without,
    // it lasts until a shot lands.
    void shakeBoard(bool withSound = true);
    // The input is closed from the first of these two to the second.
    void showFxTilesHint(HintMarkers::Tiles hinted);
    void startFxTilesHint();

    // Solution mode.

    // The curtain sends `START_SOLUTION` while it hides the board, and `ANIM_SOLUTION_FINISHED` at its end.
    void showAnimSolution();
    void endAnimBoosterEnd();
    void hideAnimSolution();
    void reInitBoard();
    void lockAllTiles();
    void activeTile(CTileView& tile);
    void disableTile(CTileView& tile);
    // By row times width plus column; null for an empty cell.
    CTileView* getTileByIndex(int index) const;

    // While this is set, taps on tiles are ignored.
    bool locked = false;
    // For a tutorial: the hint's markers stay until the next tap.
    bool fakeTimeTutoHint = false;
    // In the order of the taps.
    CTileView* currentTileSelected_1 = nullptr;
    CTileView* currentTileSelected_2 = nullptr;

private:
    void readyShot(const Cannon& cannon, ReadiedClips& effects, std::string_view layerName) const;
    void addBackground(const CLevelDescClient& levelDesc);
    void addFrame(int story);
    void addTiles();
    void addCell(Cell cell);
    void fitGrid();
    void removeTiles();

    void enableTile(CTileView& tile);
    // Without the hand cursor, which a thawing tile shows only once its ice has gone.
    void takeTaps(CTileView& tile);
    void dispatchLater(std::string_view type, int frames);
    bool dropBombs(int amount);
    bool dropIce(int amount);

    void onShotLanded(CTileView& cannon, CTileView& target);
    void hideFxNoMatching();
    void watchAnimSolution();
    void stopEffects();

    CLevelData m_levelData;
    std::string m_setTiles;
    CGuiGame* m_gui = nullptr;
    Ref<Clip> m_view;
    Container* m_contTiles = nullptr;
    TileGrid m_tiles;

    Owned<Shake> m_shake;
    Owned<PathDrawing> m_path;
    Owned<HintMarkers> m_hint;
    Ref<Clip> m_fxNoMatching;
    Ref<Clip> m_fxBoosterEnd;
};

} // namespace plumwick
