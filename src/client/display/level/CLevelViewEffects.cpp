// The effects that the rules and the level controller ask of the board.
#include "client/display/ReadiedClips.h"
#include "client/display/level/BoardClips.h"
#include "client/display/level/CLevelView.h"
#include "client/display/level/LevelText.h"
#include "client/display/level/PathDrawing.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/display/CLayerManager.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/Application.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace plumwick {
namespace {

constexpr std::string_view SHOT_SOUND = "sfx_ig_rainbow";
constexpr std::string_view CANNON_SHOT = "FX_RAINBOW_CANNON_";
constexpr Point NO_MATCH_PLACE{350, 500};
// The frame of the solution's curtain at which the board is set up afresh.
constexpr int CURTAIN_CLOSED_FRAME = 40;

} // namespace

void CLevelView::readyEffects(ReadiedClips& effects, std::string_view layerName) const
{
    // Returns the first tile of a kind in the grid's order, or null if the board has none, in
    // which case that kind's effects are left out.
    const auto firstWhere = [&](auto isOfKind) {
        const auto found = std::ranges::find_if(m_tiles, [&](const auto& tile) { return isOfKind(*tile); });
        return found != m_tiles.end() ? found->get() : nullptr;
    };
    // Each of these swells to twice a tile and more in the middle of a play, from pictures that nothing has
    // drawn before: a shot's landing decoded 14 ms of them at 1536 × 2048. A bomb's alarm and a wall's
    // crumbling are the later frames of its own clip.
    if (const CTileView* bomb = firstWhere([](const CTileView& tile) { return tile.isBomb; })) {
        // The burst is added inside the tile, and the rim is part of its picture, so both are
        // readied under the bomb's own transform.
        effects.addEveryFrame([] { return createEffect(CTileView::BURST); }, layerName,
                              bomb->stageTransform());
        effects.addEveryFrame([] { return createEffect(CTileView::BOMB_RIM); }, layerName,
                              bomb->stageTransform());
    }
    const CTileView* wall = firstWhere([](const CTileView& tile) { return tile.isWall; });
    if (wall != nullptr) {
        effects.addEveryFrame([] { return createEffect(CTileView::WALL); }, layerName,
                              wall->stageTransform());
    }
    const CTileView* cannon = firstWhere([](const CTileView& tile) { return tile.cannon().has_value(); });
    // Smoke rises from a crumbling wall and from a target that survives a shot, so either kind
    // calls for it. It is a child of the tile container rather than of a tile, hence the
    // container's transform.
    if (cannon != nullptr || wall != nullptr) {
        effects.addEveryFrame([] { return createEffect(CTileView::SMOKE); }, layerName,
                              contTiles().stageTransform());
    }
    if (cannon != nullptr) {
        readyShot(*cannon->cannon(), effects, layerName);
    }
}

// Its first shot, which looks as any other but for its length.
void CLevelView::readyShot(const Cannon& cannon, ReadiedClips& effects, std::string_view layerName) const
{
    // A cannon with no target in its line has no shot to ready.
    if (const std::optional<Cell> target = findShotTarget(m_tiles.cells(), cannon)) {
        effects.addEveryFrame([&] { return createLineEffect(CANNON_SHOT, cannon.cell, *target); }, layerName,
                              contTiles().stageTransform());
    }
}

void CLevelView::pauseAnim()
{
    for (const auto& tile : m_tiles) {
        tile->pauseAnim();
    }
}

void CLevelView::resumeAnim()
{
    for (const auto& tile : m_tiles) {
        tile->resumeAnim();
    }
}

void CLevelView::showFxScratch(const PairPath& path, Callback<> onDone)
{
    // A path of fewer than two cells has no line to draw. `onDone` then runs before this method
    // returns, so a caller must be ready for it at once.
    if (path.size < 2) {
        onDone();
        return;
    }
    // The drawing is held until the next path replaces it or `stopEffects` drops it.
    m_path = makeOwned<PathDrawing>(contTiles(), path, std::move(onDone));
}

void CLevelView::showFxCannon(CTileView& cannon, CTileView& target, Callback<> onDone)
{
    // This shake has no end of its own; `onShotLanded` stops it.
    shakeBoard(false);
    fxCannonBetweenTwoTiles(cannon, target, std::move(onDone));
}

void CLevelView::fxCannonBetweenTwoTiles(CTileView& cannon, CTileView& target, Callback<> onDone)
{
    CAudioManagerClient::playSFX(SHOT_SOUND);

    const Ref<Clip> shot = createLineEffect(CANNON_SHOT, cannon.cell(), target.cell());
    // The clip reports twice: at the impact, which changes the tiles, and at its end, which
    // removes it and calls `onDone`. Both tiles are held by reference and must stay in the grid
    // until the impact. A tile that has left play does stay there.
    shot->listenOnce("wall_destruction", this, [this, &cannon, &target] { onShotLanded(cannon, target); });
    removeOnEvent(*shot, "end_rainbow_cannon");
    shot->listenOnce("end_rainbow_cannon", this, std::move(onDone));
    contTiles().addChild(shot);
    // Raised after the shot is added, so that the cannon covers the start of the beam.
    raise(cannon);
    // Takes off the ring alone. The cannon keeps its slot in the selection until the shot lands.
    cannon.setSelected(false);
}

void CLevelView::onShotLanded(CTileView& cannon, CTileView& target)
{
    // A wall makes its own smoke as it crumbles. Any other target stays in play here and is merely
    // covered in smoke.
    if (target.isWall) {
        target.removeTile();
    } else {
        target.addSmoke();
    }
    // Empties the cannon's slot, so a later `removeSelectedTile` does not remove it a second time.
    spendTile(cannon);

    CAudioManagerClient::stopFx(SHOT_SOUND);
    m_shake->stop();
    // Tiles can also shake singly, through `shakeTile`, and the impact ends those shakes too.
    for (const auto& tile : m_tiles) {
        tile->stopShake();
    }
}

void CLevelView::showFxNoMatching(std::string_view key)
{
    hideFxNoMatching();
    m_fxNoMatching = createEffect("FX_IMPOSSIBLE");
    setLevelText(m_fxNoMatching->text("content.txt"), key);
    m_fxNoMatching->setPosition(NO_MATCH_PLACE.x, NO_MATCH_PLACE.y);
    m_fxNoMatching->listenOnce("end_impossible", this, &CLevelView::hideFxNoMatching);
    // The message hangs in the popup layer, so removing the view's children would leave it on the
    // screen. `hideFxNoMatching` has to take it away.
    CLayerManager::getInstance().addChild(m_fxNoMatching, Constants::LAYER_POPUP);
}

void CLevelView::hideFxNoMatching()
{
    removeClip(m_fxNoMatching);
}

void CLevelView::shakeBoard(bool withSound)
{
    if (withSound) {
        CAudioManagerClient::playSFX("sfx_ig_pair_ko");
        // The reset also drops the counters, so the second tap of a refused pair costs its count
        // when the shake ends, not when it starts.
        m_shake->startCounted({this, [this] { resetSelectedTile(); }});
    } else {
        m_shake->startEndless();
    }
}

void CLevelView::showFxTilesHint(HintMarkers::Tiles hinted)
{
    // While markers are shown, a further request changes nothing: neither the hinted tiles nor the
    // lock.
    if (!m_hint->areShown()) {
        locked = true;
        m_hint->show(std::move(hinted));
    }
}

void CLevelView::startFxTilesHint()
{
    // The flag is inverted: in the tutorial `start` gets false.
    m_hint->start(!fakeTimeTutoHint);
    locked = false;
}

void CLevelView::showAnimSolution()
{
    CAudioManagerClient::playSFX("sfx_ig_2chance");
    m_fxBoosterEnd = CResourceManager::createClip("BOOSTER_SOLUCE");
    m_fxBoosterEnd->listenOnce("end_booster_soluce", this, &CLevelView::endAnimBoosterEnd);
    CLayerManager::getInstance().addChild(m_fxBoosterEnd, Constants::LAYER_LOADING);
    // The curtain is watched frame by frame, because the board must change at a point in the
    // middle of its run.
    app().stage().listen(Stage::ENTER_FRAME, this, &CLevelView::watchAnimSolution);
}

void CLevelView::watchAnimSolution()
{
    // Tests for this frame or a later one, so a skipped frame does not lose the event. Listening
    // stops before the dispatch, so each curtain sends it once.
    if (m_fxBoosterEnd->frame() >= CURTAIN_CLOSED_FRAME) {
        app().stage().unlisten(Stage::ENTER_FRAME, this);
        dispatch(EventClient::START_SOLUTION);
    }
}

void CLevelView::endAnimBoosterEnd()
{
    // The curtain's clip stays where it is until `hideAnimSolution` removes it.
    dispatch(EventClient::ANIM_SOLUTION_FINISHED);
}

void CLevelView::hideAnimSolution()
{
    // Must come before the removal, since `watchAnimSolution` reads the clip on each frame without
    // a null test.
    app().stage().unlisten(Stage::ENTER_FRAME, this);
    removeClip(m_fxBoosterEnd);
}

// For a board that is left in the middle of a move.
void CLevelView::stopEffects()
{
    m_shake->stop();
    m_path.reset();
    hideFxNoMatching();
    hideAnimSolution();
    CAudioManagerClient::stopFx(SHOT_SOUND);
}

} // namespace plumwick
