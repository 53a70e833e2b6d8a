/*
 * Resolves the shots of a selected pair one by one. `fire` first spends a plain partner, then
 * `startDestroyWall` and `destroyWall` alternate until no selected tile holds a cannon, and the
 * stored callback runs. The wall count lives here and reaches the HUD at each change.
 */
#include "client/controller/gameplay/CannonStep.h"

#include "client/controller/gameplay/FirstUseStories.h"
#include "client/display/level/CGuiGame.h"
#include "client/display/level/CLevelView.h"

namespace plumwick {
namespace {

// A selection slot may be empty, which counts as holding no cannon.
std::optional<Cannon> cannonOf(const CTileView* tile)
{
    return tile != nullptr ? tile->cannon() : std::nullopt;
}

} // namespace

bool CannonStep::selectionHoldsCannon() const
{
    return cannonOf(m_view.currentTileSelected_1) || cannonOf(m_view.currentTileSelected_2);
}

void CannonStep::fire(Callback<> onDone)
{
    postFirstUseStory(FirstUse::Cannon);
    m_onDone = std::move(onDone);

    // A plain partner goes before the shot, which can then pass through its cell.
    for (CTileView* tile : {m_view.currentTileSelected_1, m_view.currentTileSelected_2}) {
        if (tile != nullptr && !tile->cannon()) {
            m_view.spendTile(*tile);
        }
    }
    startDestroyWall();
}

// Runs again after each shot, which has taken its cannon out of the selection.
void CannonStep::startDestroyWall()
{
    const auto first = cannonOf(m_view.currentTileSelected_1);
    const auto second = cannonOf(m_view.currentTileSelected_2);
    if (first && (!second || firstTappedFiresFirst(*first, *second))) {
        destroyWall(*m_view.currentTileSelected_1);
    } else if (second) {
        destroyWall(*m_view.currentTileSelected_2);
    } else {
        m_onDone();
    }
}

void CannonStep::destroyWall(CTileView& cannon)
{
    const TileGrid& tiles = m_view.tiles();
    // `value()` relies on the caller passing a tile that does hold a cannon.
    const std::optional<Cell> hit = findShotTarget(tiles.cells(), cannon.cannon().value());
    // The shot leaves the grid without a hit, so there is no effect to wait for. The cannon must
    // be spent before the next round, or it would be chosen again.
    if (!hit) {
        m_view.spendTile(cannon);
        startDestroyWall();
        return;
    }

    CTileView& target = *tiles.at(*hit);
    // A face tile can be hit too, but only walls count.
    if (target.isWall) {
        setWalls(m_wallDestroyed + 1);
        m_view.raise(target);
    }
    m_view.showFxCannon(cannon, target, {this, [this] { startDestroyWall(); }});
}

void CannonStep::setWalls(int walls)
{
    m_wallDestroyed = walls;
    m_gui.updateNbWallDestroyed(walls);
}

} // namespace plumwick
