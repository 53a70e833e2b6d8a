/*
 * Builds the picture of one occupied cell and changes it as the tile is selected, marked, counted
 * down and taken out of play. `init` sets the kind flags first, and from them `buildPicture`
 * chooses the layers and whether there is a counter. A counter at 0 leads to `explode` or `thaw`;
 * an explosion goes on through `removeTile`, which other removals call directly. The state flags
 * change at once, while the clips catch up through the events of their animations. So the rules
 * can read the flags while an effect is still playing.
 */
#include "client/display/level/CTileView.h"

#include "client/controller/gameplay/FirstUseStories.h"
#include "client/display/level/BoardClips.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/display/fx/CTweenerAnimator.h"
#include "framework/tools/CTools.h"
#include "runtime/Application.h"
#include "runtime/display/Stage.h"

namespace plumwick {
namespace {

// Centred on the tile's origin, so the tile is placed by the middle of its cell.
constexpr Rect CELL_AREA{-SIZE_TILE / 2.0, -SIZE_TILE / 2.0, SIZE_TILE, SIZE_TILE};
constexpr double BOMB_DIGIT_Y = -46;
constexpr double ICE_DIGIT_Y = -39;
constexpr int ALARM_FRAME = 9;

void playOneOf(std::string_view sound, int variants)
{
    CAudioManagerClient::playSFX(std::string(sound) + std::to_string(CTools::randomInt(1, variants + 1)));
}

constexpr std::string_view LOOP_PART = "loop_frame";
constexpr std::string_view CLOSING_PART = "block_frame";

// The marker plays its closing part by itself, so the tile can take a new one meanwhile. One that loops
// leaves its loop for the closing part when it is next in it. It goes once it stands at its last frame.
void closeMarker(Ref<Clip>& marker, bool leavesItsLoop)
{
    if (!marker) {
        return;
    }
    // From here the tile's list of children keeps the clip alive, not `marker`. The clip is also
    // the owner of its listener, so several markers can close side by side.
    Clip* closing = marker.get();
    marker.reset();
    Stage& stage = app().stage();
    stage.listen(Stage::ENTER_FRAME, closing, [closing, leavesItsLoop, &stage] {
        if (leavesItsLoop && closing->currentLabel() == LOOP_PART) {
            closing->playFrom(CLOSING_PART);
        } else if (closing->isOnLastFrame()) {
            // Stops listening before the removal, which may release the last reference to the
            // clip.
            stage.unlisten(Stage::ENTER_FRAME, closing);
            closing->removeFromParent();
        }
    });
}

} // namespace

void CTileView::init(const CTileData& data, std::string_view setTiles)
{
    tileData = data;
    isWall = data.isWall();
    isBomb = data.isBomb();
    isFreeze = data.isFreeze();

    // Reads the three flags above and creates `m_counter` for ice and bombs, so it must stand
    // between them and the counter's test below.
    buildPicture(setTiles);
    // The empty cell is added first and lies under the picture. It is what remains to be seen when
    // the picture is hidden.
    m_bg = createEffect("TILE_GRID");
    addChild(m_bg);
    addChild(m_view);
    setFixedBounds(CELL_AREA);
    setHandCursor(!isWall && !isFreeze);
    m_shake = makeOwned<Shake>(*m_view, AMPLITUDE);

    if (m_counter) {
        tileData.count = tileData.countInit;
        showCount();
    }
}

void CTileView::dispose()
{
    endCallbacks();
    resetTileAsset();
}

std::optional<Cannon> CTileView::cannon() const
{
    // A cannon whose value does not parse as a direction counts as no cannon, here and in
    // `buildPicture`.
    const auto direction = tileData.isCannon() ? parseCannonDirection(tileData.value) : std::nullopt;
    return direction ? std::optional(Cannon{cell(), *direction}) : std::nullopt;
}

// The whole cell takes the touch, and nothing beyond it, whatever the art and the marks cover.
DisplayObject* CTileView::pickContent(Point local, Point /*onStage*/)
{
    return touchable() && CELL_AREA.contains(local) ? this : nullptr;
}

void CTileView::buildPicture(std::string_view setTiles)
{
    // A wall has no face, so it ignores `setTiles` and rests on its first frame until it crumbles.
    if (isWall) {
        m_view = createEffect(WALL);
        m_view->stopAt(1);
        return;
    }

    Ref<Clip> face = createEffect(setTiles);
    face->stopAt(tileData.face());
    // The first kind that matches decides the layers; a tile is not built as two kinds at once.
    if (const auto gun = cannon()) {
        buildCannon(std::move(face), gun->direction);
    } else if (isFreeze) {
        buildFrozen(std::move(face));
    } else if (isBomb) {
        buildBomb(std::move(face));
    } else {
        m_view = std::move(face);
    }
}

void CTileView::addLayers(std::string_view bottom, Ref<Clip> face, std::string_view top)
{
    m_bottom = createEffect(bottom);
    m_bottom->setName("bottom");
    m_top = createEffect(top);
    m_top->setName("top");

    // An empty clip serves as the holder. The order of adding is the order of drawing, with the
    // face between the two layers.
    m_view = makeRef<Clip>();
    m_view->addChild(m_bottom);
    m_view->addChild(std::move(face));
    m_view->addChild(m_top);
}

void CTileView::buildCannon(Ref<Clip> face, CannonDirection direction)
{
    // The art numbers the directions as the enumeration does, from 1.
    const std::string way = std::to_string(static_cast<int>(direction) + 1);
    addLayers("TILE_CANON_BOTTOM_" + way, std::move(face), "TILE_CANON_TOP_" + way);
    m_idleAnim = m_top.get();
}

void CTileView::buildFrozen(Ref<Clip> face)
{
    addLayers("TILE_FROZEN_BOTTOM", std::move(face), "TILE_FROZEN_TOP");
    m_top->stopAt(1);
    m_counter.emplace(m_top->text("timer_anim.timer.txt"), ICE_DIGIT_Y);
}

void CTileView::buildBomb(Ref<Clip> face)
{
    addLayers(BOMB_RIM, std::move(face), "TILE_BOMB_TOP");
    m_bottom->stopAt(1);
    Clip& rim = m_bottom->clip("bomb_anim");
    rim.stopAt(1);
    // The cast gives null if that child is not a clip, and then pausing and resuming do nothing.
    m_idleAnim = dynamic_cast<Clip*>(&rim.childAt(1));
    m_counter.emplace(m_top->text("timer_anim.txt"), BOMB_DIGIT_Y);
}

void CTileView::resetTileAsset()
{
    // The shake, the counter and the idle pointer all refer to clips, so they go before the clips
    // are released.
    m_shake.reset();
    m_counter.reset();
    m_idleAnim = nullptr;
    for (Ref<Clip>* clip : {&m_bg, &m_view, &m_bottom, &m_top, &m_selectedFx, &m_fxHint, &m_fxSolution}) {
        clip->reset();
    }
    removeChildren();
}

void CTileView::decreaseCounter(int amount)
{
    // Plain tiles and walls have no counter, and removed or thawed tiles have lost theirs. That is
    // why a tile explodes or thaws no more than once.
    if (!m_counter) {
        return;
    }
    // Held at 0: a count of 2 lowered by 3 gives 0, not -1, and sets off the explosion or the
    // thaw.
    tileData.count = std::max(tileData.count - amount, 0);
    if (tileData.count > 0) {
        showCount();
    } else if (isBomb) {
        explode();
    } else {
        thaw();
    }
}

void CTileView::showCount()
{
    m_counter->show(tileData.count);
    // `init` comes through here too, so a bomb that starts at 5 or less shows its alarm from the
    // beginning.
    if (isBomb && tileData.count <= ALARM_COUNT) {
        m_bottom->stopAt(ALARM_FRAME);
    }
}

void CTileView::explode()
{
    m_top->stopAt(1);
    m_bottom->stopAt(1);
    // Must be set before `removeTile`, which chooses the burst by it. Otherwise the picture would
    // just vanish.
    explosed = true;
    removeTile();
    postFirstUseStory(FirstUse::Bomb);
}

void CTileView::thaw()
{
    postFirstUseStory(FirstUse::Ice);
    CAudioManagerClient::playSFX("sfx_ig_defroze");
    // Cleared before the ice has finished breaking, because `CLevelView::dropIce` looks at it
    // right after the countdown.
    isFreeze = false;
    m_counter.reset();
    m_top->listenOnce("frozen_top_end", this, &CTileView::endThaw);
    m_top->playFrom(2);
    m_bottom->playFrom(2);
}

void CTileView::endThaw()
{
    // The face stays in `m_view`, so what is left looks like a plain tile.
    removeClip(m_bottom);
    removeClip(m_top);
    // It may have been joined while its ice was still breaking.
    setHandCursor(!isDeleted);
}

void CTileView::removeTile()
{
    // The state is settled first and the look after it, so the tile is out of play while its
    // effect still runs.
    isDeleted = true;
    m_counter.reset();
    m_idleAnim = nullptr;
    setSelected(false);
    setHandCursor(false);
    setTakesTouches(false);

    if (isWall) {
        crumble();
    } else if (explosed) {
        burst();
    } else {
        m_view->setVisible(false);
    }
}

void CTileView::crumble()
{
    playOneOf("sfx_ig_wall_explose_", 3);
    m_view->playFrom(1);
    // The wall's picture is hidden when the smoke ends, not when its own frames run out.
    addSmokeClip().listenOnce("end_explosion_smoke", this, [this] {
        m_view->stopAt(1);
        m_view->setVisible(false);
    });
}

void CTileView::burst()
{
    playOneOf("sfx_ig_bomb_", 2);
    const Ref<Clip> explosion = addMark(BURST);
    // The clip reports twice: the picture goes under cover of the explosion, and the explosion
    // itself goes later.
    explosion->listenOnce("tile_disappear", this, [this] { m_view->setVisible(false); });
    removeOnEvent(*explosion, "end_explosion");
    // The explosion is a child of the tile, so the whole tile has to rise for it to cover the
    // neighbours.
    if (Container* board = parent()) {
        board->setChildIndex(*this, board->childCount());
    }
}

void CTileView::addSmoke()
{
    addSmokeClip();
    CAudioManagerClient::playSFX("sfx_ig_smoke");
}

// The smoke lies beside the tile rather than in it, so that it drifts over the neighbours.
Clip& CTileView::addSmokeClip()
{
    const Ref<Clip> smoke = createEffect(SMOKE);
    // The smoke is a sibling of the tile, so it takes the tile's position in the parent. The tile
    // must have a parent by now.
    smoke->setPosition(x(), y());
    removeOnEvent(*smoke, "end_explosion_smoke");
    parent()->addChild(smoke);
    return *smoke;
}

Ref<Clip> CTileView::addMark(std::string_view linkageName)
{
    Ref<Clip> mark = createEffect(linkageName);
    addChild(mark);
    return mark;
}

void CTileView::setSelected(bool selected)
{
    // Removing the old ring first keeps a repeated selection from stacking two. The ring is also
    // the state itself, as `selected` tests for it.
    removeClip(m_selectedFx);
    if (selected) {
        CAudioManagerClient::playSFX("sfx_select_item");
        hideSolution();
        m_selectedFx = addMark("TILE_SELECT");
        // Only the ring stands still; the sparkles around it go on.
        m_selectedFx->stop();
        if (auto* ring = dynamic_cast<Clip*>(&m_selectedFx->childAt(0))) {
            ring->stop();
        }
    }
}

void CTileView::showHint()
{
    removeClip(m_fxHint);
    m_fxHint = addMark("TILE_BOOSTER_HINT");
}

void CTileView::activeHint()
{
    if (m_fxHint) {
        m_fxHint->play();
    }
}

void CTileView::hideHint()
{
    closeMarker(m_fxHint, true);
}

void CTileView::showSolution()
{
    removeClip(m_fxSolution);
    m_fxSolution = addMark("TILE_BOOSTER_SOLUCE");
}

void CTileView::hideSolution()
{
    if (m_fxSolution) {
        // Sent to its closing part at once, whatever it is playing, so `closeMarker` has just to
        // wait for the last frame. The hint marker instead plays on until it is in its loop.
        m_fxSolution->playFrom(CLOSING_PART);
    }
    closeMarker(m_fxSolution, false);
}

void CTileView::pauseAnim()
{
    if (m_idleAnim != nullptr) {
        m_idleAnim->stop();
    }
}

void CTileView::resumeAnim()
{
    if (m_idleAnim != nullptr) {
        // Starts again from the first frame, not from where it was paused. A removed tile has no
        // idle clip any more and stays still.
        m_idleAnim->playFrom(1);
    }
}

void CTileView::zoom(bool out)
{
    constexpr double ZOOMED = 1.2;
    constexpr int FRAMES = 5;

    CTweenerAnimator animator(*m_view);
    // Zooming in goes from 1 to 1.2 over 5 frames, and `out` runs the same keys backwards. Just
    // the picture grows; the empty cell and the marks keep their size.
    animator.addKeys(CTweenerAnimator::ZOOM, {{0, out ? ZOOMED : 1}, {FRAMES, out ? 1 : ZOOMED}});
    animator.process();
}

void CTileView::shakeTile(bool counting)
{
    if (counting) {
        m_shake->startCounted();
    } else {
        // Lasts until `stopShake`, which the landing of a shot calls on the board's tiles.
        m_shake->startEndless();
    }
}

void CTileView::stopShake()
{
    m_shake->stop();
}

} // namespace plumwick
