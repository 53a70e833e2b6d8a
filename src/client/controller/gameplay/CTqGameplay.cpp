/*
 * Carries a play from its first tap to its outcome, driven by events of the board view and the
 * HUD. `init` must come before `start`, which subscribes the handlers. An accepted pair passes
 * through effects that call back into this class, and `checkEndGame` then chooses between the
 * objective and the lock test. Wins and losses meet in `endGame`, and their details travel in the
 * shared `CScoreClient` record. The hint only reads the board, while solution mode resets the
 * counters and plays on.
 */
#include "client/controller/gameplay/CTqGameplay.h"

#include "client/controller/gameplay/BoosterUse.h"
#include "client/controller/gameplay/CannonStep.h"
#include "client/controller/gameplay/FirstUseStories.h"
#include "client/controller/gameplay/ForcedOutcome.h"
#include "client/data/CLevelDescClient.h"
#include "client/data/CScoreClient.h"
#include "client/display/level/CGuiGame.h"
#include "client/display/level/CLevelView.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/events/EventGame.h"

#include <algorithm>

namespace plumwick {

// Both are defined here because the header only forward-declares `CannonStep`, whose full type is
// known in this file.
CTqGameplay::CTqGameplay() = default;
CTqGameplay::~CTqGameplay() = default;

void CTqGameplay::init(CLevelView& view, const CLevelDescClient& levelDesc, CGuiGame& gui,
                       CSolutionData solData)
{
    m_view = &view;
    m_levelDesc = &levelDesc;
    m_gui = &gui;
    m_cannons = makeOwned<CannonStep>(view, gui);
    m_guide = SolutionGuide(std::move(solData));
}

void CTqGameplay::start(bool newRecord)
{
    m_view->listen(EventClient::CHECK_PAIR_SELECTED, this, &CTqGameplay::checkPairSelected);
    m_view->listen(EventClient::CHECK_GAME_IS_LOCKED, this, &CTqGameplay::checkGameIsLocked);
    m_view->listen(EventClient::BOMB_EXPLOSED, this, &CTqGameplay::onBombExploded);
    m_gui->listen(EventClient::ACTIVE_BOOSTER_INGAME, this, &CTqGameplay::activeBoosterIngame);
    if (newRecord) {
        CScoreClient::getInstance().start();
    }
}

void CTqGameplay::dispose()
{
    endCallbacks();
    m_cannons.reset();
    m_view = nullptr;
}

std::optional<PairPath> CTqGameplay::checkWays(const CTileView& first, const CTileView& second) const
{
    // The ice rule matches `isJoinable`: one frozen tile is allowed, two are not. If the two rules
    // differed, the lock test could count a pair that is refused here.
    if (first.isWall || second.isWall || (first.isFreeze && second.isFreeze)) {
        return std::nullopt;
    }
    // The order of the taps matters, since the search prefers turns in the first tile's column.
    // The same two tiles tapped the other way round may show another path.
    return findPairPath(m_view->tiles().cells(), first.cell(), second.cell());
}

void CTqGameplay::checkPairSelected()
{
    const CTileView* first = m_view->currentTileSelected_1;
    const CTileView* second = m_view->currentTileSelected_2;
    if (first == nullptr || second == nullptr) {
        m_view->resetSelectedTile();
    } else if (first->tileData.type != second->tileData.type) {
        refusePair("IG_MATCHING_KO_DIFFERENT");
    } else if (const auto path = checkWays(*first, *second)) {
        // Counted before the effect starts, so that `checkEndGame` already includes this pair when
        // the move gets there.
        ++m_pairFounded;
        m_view->showFxScratch(*path, {this, [this] { checkCannon(); }});
    } else {
        refusePair("IG_MATCHING_KO_TURNS");
    }
}

void CTqGameplay::refusePair(std::string_view reasonKey)
{
    m_view->showFxNoMatching(reasonKey);
    m_view->shakeBoard();
}

void CTqGameplay::checkCannon()
{
    if (m_cannons->selectionHoldsCannon()) {
        // The cannon step takes both tiles out of play itself, and the move goes on in
        // `endAnimCannon`. Running on from here would test the board before the shots have ended.
        m_cannons->fire({this, [this] { endAnimCannon(); }});
        return;
    }
    CAudioManagerClient::playSFX("sfx_ig_pair_ok");
    m_view->removeSelectedTile();
    checkEndGame();
}

void CTqGameplay::endAnimCannon()
{
    // The selection is empty already, but the counters have yet to drop.
    m_view->removeSelectedTile();
    checkEndGame();
}

void CTqGameplay::checkEndGame()
{
    // With `nbPair` at 20, the 20th accepted pair goes to the objective. The lock test must not
    // run then: a board without face tiles has no joinable pair and would count as lost.
    if (m_pairFounded == m_view->levelData().nbPair) {
        checkObjective();
    } else {
        checkGameIsLocked();
    }
}

void CTqGameplay::checkGameIsLocked()
{
    const TileGrid& tiles = m_view->tiles();
    if (std::ranges::any_of(tiles, [](const auto& tile) { return tile->explosed; })) {
        // The loss is on its way, and the board stays closed until then.
        return;
    }

    CScoreClient& score = CScoreClient::getInstance();
    // Asked before the scan, so a forced outcome ends the play even while pairs remain.
    if (isOutcomeForced()) {
        showGameOver();
    } else if (hasJoinablePair(tiles.cells(), tiles.faceTiles())) {
        m_view->locked = false;
        // In solution mode each lock test that finds a pair also offers the next tile of the
        // stored solution.
        if (score.solutionActived) {
            playSoluce();
        }
    } else {
        // Tells this loss apart from a bomb or a missed objective.
        score.gameLocked = true;
        showGameOver();
    }
}

void CTqGameplay::checkObjective()
{
    const CData objective = m_levelDesc->objective();
    // For an objective of 3 walls, 2 destroyed lose and 3 win. With any other objective type,
    // joining all the pairs is enough.
    if (objective.type == Constants::GAMEPLAY_DESTROY_WALL && objective.value > m_cannons->wallsDestroyed()) {
        showGameOver();
    } else {
        CScoreClient::getInstance().win = true;
        endGame();
    }
}

void CTqGameplay::onBombExploded()
{
    // Under a forced outcome the bomb flag is left to `writeForcedOutcome`, so that a real
    // explosion does not mix with the chosen result.
    if (!isOutcomeForced()) {
        CScoreClient::getInstance().bombExplosed = true;
    }
    showGameOver();
}

void CTqGameplay::showGameOver()
{
    // The loss is only the starting value: `writeForcedOutcome` may turn it into a win, so this
    // path does not always end in defeat.
    CScoreClient::getInstance().win = false;
    if (isOutcomeForced()) {
        writeForcedOutcome(*m_levelDesc);
    }
    endGame();
}

void CTqGameplay::endGame()
{
    // A forced outcome may have set its own wall count, which the real one must not overwrite.
    if (!isOutcomeForced()) {
        CScoreClient::getInstance().nbWallDestroyed = m_cannons->wallsDestroyed();
    }
    m_view->pauseAnim();
    m_view->locked = true;
    m_gui->endGame();
    endCallbacks();
    // Sent last, so that listeners find the record complete and the board locked.
    dispatch(EventClient(EventGame::END_GAME));
}

void CTqGameplay::activeBoosterIngame()
{
    // The use is recorded whichever booster the slot holds, but only the hint has an effect here.
    if (recordBoosterUse(*m_levelDesc, Constants::BOOSTER_INGAME) == Constants::BOOSTER_HINT) {
        getTilesNotLocked();
        postFirstUseStory(FirstUse::HintBooster);
    }
}

void CTqGameplay::getTilesNotLocked()
{
    // The hint set is computed now and kept in the callback until the HUD asks for it. Both
    // listeners are in place before `showFxHint`, so an event sent during that call is not missed.
    m_gui->listenOnce(EventClient::CREATE_HINT_TILES, this,
                      [this, hinted = findHintSet()] { m_view->showFxTilesHint(hinted); });
    m_gui->listenOnce(EventClient::START_HINT_TILES, this, [this] { m_view->startFxTilesHint(); });
    m_gui->showFxHint();
}

// The tiles of every joinable pair whose first tile in reading order is not frozen, each of them once.
std::vector<CTileView*> CTqGameplay::findHintSet() const
{
    const TileGrid& tiles = m_view->tiles();
    std::vector<CTileView*> hinted;
    forEachJoinablePair(tiles.cells(), tiles.faceTiles(), [&](const FaceTile& first, const FaceTile& second) {
        for (CTileView* tile : {tiles.at(first.cell), tiles.at(second.cell)}) {
            // A tile can belong to several pairs: A-B, A-C and B-C yield A, B and C, not six
            // entries.
            if (!first.frozen && std::ranges::find(hinted, tile) == hinted.end()) {
                hinted.push_back(tile);
            }
        }
    });
    return hinted;
}

void CTqGameplay::activeSolution(bool rebuild)
{
    CScoreClient& score = CScoreClient::getInstance();
    // The new record is built from the old one before it replaces it, so the two copied values
    // survive. Fields not named here return to their defaults.
    score = {.solutionActived = true,
             .nbWallDestroyed = score.nbWallDestroyed,
             .bombExplosed = score.bombExplosed};
    m_gui->updateHits();
    m_cannons->resetWalls();
    m_pairFounded = 0;

    m_view->locked = false;
    if (rebuild) {
        // A hint that is still on its way names tiles of the old board.
        m_gui->unlisten(EventClient::CREATE_HINT_TILES, this);
        m_view->reInitBoard();
    }
    // Must follow the rebuild, because it locks the tiles of the board that will be played and
    // drops the pointer to the tile offered before.
    m_guide.rewind(*m_view);
    dispatch(EventClient(EventClient::SOLUTION_IS_READY));
}

void CTqGameplay::playSoluce()
{
    m_guide.offerNext(*m_view);
}

void CTqGameplay::activeBoosterEndGame()
{
    if (recordBoosterUse(*m_levelDesc, Constants::BOOSTER_ENDGAME) == Constants::BOOSTER_END) {
        postFirstUseStory(FirstUse::EndBooster);
        activeSolution();
    }
}

} // namespace plumwick
