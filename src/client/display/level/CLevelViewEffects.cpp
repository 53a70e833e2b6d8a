// The effects that the rules and the level controller ask of the board.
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

namespace plumwick {
namespace {

constexpr std::string_view SHOT_SOUND = "sfx_ig_rainbow";
constexpr Point NO_MATCH_PLACE{350, 500};
// The frame of the solution's curtain at which the board is set up afresh.
constexpr int CURTAIN_CLOSED_FRAME = 40;

} // namespace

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
    if (path.size < 2) {
        onDone();
        return;
    }
    m_path = makeOwned<PathDrawing>(contTiles(), path, std::move(onDone));
}

void CLevelView::showFxCannon(CTileView& cannon, CTileView& target, Callback<> onDone)
{
    shakeBoard(false);
    fxCannonBetweenTwoTiles(cannon, target, std::move(onDone));
}

void CLevelView::fxCannonBetweenTwoTiles(CTileView& cannon, CTileView& target, Callback<> onDone)
{
    CAudioManagerClient::playSFX(SHOT_SOUND);

    const Ref<Clip> shot = createLineEffect("FX_RAINBOW_CANNON_", cannon.cell(), target.cell());
    shot->listenOnce("wall_destruction", this, [this, &cannon, &target] { onShotLanded(cannon, target); });
    removeOnEvent(*shot, "end_rainbow_cannon");
    shot->listenOnce("end_rainbow_cannon", this, std::move(onDone));
    contTiles().addChild(shot);
    raise(cannon);
    cannon.setSelected(false);
}

void CLevelView::onShotLanded(CTileView& cannon, CTileView& target)
{
    if (target.isWall) {
        target.removeTile();
    } else {
        target.addSmoke();
    }
    spendTile(cannon);

    CAudioManagerClient::stopFx(SHOT_SOUND);
    m_shake->stop();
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
        m_shake->startCounted({this, [this] { resetSelectedTile(); }});
    } else {
        m_shake->startEndless();
    }
}

void CLevelView::showFxTilesHint(HintMarkers::Tiles hinted)
{
    if (!m_hint->areShown()) {
        locked = true;
        m_hint->show(std::move(hinted));
    }
}

void CLevelView::startFxTilesHint()
{
    m_hint->start(!fakeTimeTutoHint);
    locked = false;
}

void CLevelView::showAnimSolution()
{
    CAudioManagerClient::playSFX("sfx_ig_2chance");
    m_fxBoosterEnd = CResourceManager::createClip("BOOSTER_SOLUCE");
    m_fxBoosterEnd->listenOnce("end_booster_soluce", this, &CLevelView::endAnimBoosterEnd);
    CLayerManager::getInstance().addChild(m_fxBoosterEnd, Constants::LAYER_LOADING);
    app().stage().listen(Stage::ENTER_FRAME, this, &CLevelView::watchAnimSolution);
}

void CLevelView::watchAnimSolution()
{
    if (m_fxBoosterEnd->frame() >= CURTAIN_CLOSED_FRAME) {
        app().stage().unlisten(Stage::ENTER_FRAME, this);
        dispatch(EventClient::START_SOLUTION);
    }
}

void CLevelView::endAnimBoosterEnd()
{
    dispatch(EventClient::ANIM_SOLUTION_FINISHED);
}

void CLevelView::hideAnimSolution()
{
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
