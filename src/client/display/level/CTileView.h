#pragma once

#include "client/controller/gameplay/rules/Cannon.h"
#include "client/data/CTileData.h"
#include "client/display/level/Shake.h"
#include "client/display/level/TileCounter.h"
#include "runtime/display/Container.h"

#include <optional>
#include <string_view>

namespace plumwick {

// One occupied cell of the board: its picture, its counter, its marks and the effects of its leaving play.
// Its flags are the state of the board, which the rules read. It stays in its place after it has left play,
// showing an empty cell.
class CTileView : public Container {
public:
    static constexpr int AMPLITUDE = 5;
    // A wall, which crumbles through its frames, and the rim of a bomb, whose last frame is its alarm.
    static constexpr std::string_view WALL = "TILE_WALL";
    static constexpr std::string_view BOMB_RIM = "TILE_BOMB_BOTTOM";
    // The effects of a bomb's bursting, and of a wall's crumbling or a shot's landing.
    static constexpr std::string_view BURST = "FX_EXPLOSION";
    static constexpr std::string_view SMOKE = "FX_EXPLOSION_SMOKE";
    // A bomb shows its alarm from this count down.
    static constexpr int ALARM_COUNT = 5;

    // `setTiles` is the linkage name of the clip that has one frame for each face.
    void init(const CTileData& data, std::string_view setTiles);
    void dispose();

    Cell cell() const { return {tileData.x, tileData.y}; }
    // Nothing for any other kind of tile.
    std::optional<Cannon> cannon() const;

    void removeTile();
    // For a tile that a shot has hit, and that stays.
    void addSmoke();
    // At 0 a bomb explodes and ice thaws. Other tiles have no counter.
    void decreaseCounter(int amount = 1);

    bool selected() const { return m_selectedFx != nullptr; }
    void setSelected(bool selected);

    // The hint marker rests until it is activated. Both markers fade out when they are hidden.
    void showHint();
    void activeHint();
    void hideHint();
    void showSolution();
    void hideSolution();

    // The idle movement of a cannon or a bomb.
    void pauseAnim();
    void resumeAnim();

    void zoom(bool out = false);
    void shakeTile(bool counting = true);
    void stopShake();

    CTileData tileData;
    bool isWall = false;
    bool isBomb = false;
    // Frozen now: it is cleared the moment the thaw begins.
    bool isFreeze = false;
    // It has left play: joined, destroyed or exploded.
    bool isDeleted = false;
    bool explosed = false;

protected:
    DisplayObject* pickContent(Point local, Point onStage) override;

private:
    void buildPicture(std::string_view setTiles);
    void addLayers(std::string_view bottom, Ref<Clip> face, std::string_view top);
    void buildCannon(Ref<Clip> face, CannonDirection direction);
    void buildFrozen(Ref<Clip> face);
    void buildBomb(Ref<Clip> face);
    void resetTileAsset();

    void showCount();
    void explode();
    void thaw();
    void endThaw();

    void crumble();
    void burst();
    Clip& addSmokeClip();
    Ref<Clip> addMark(std::string_view linkageName);

    // The empty cell, and the picture that stands on it.
    Ref<Clip> m_bg;
    Ref<Clip> m_view;
    // The layers under and over the face of a cannon, a bomb or a frozen tile.
    Ref<Clip> m_bottom;
    Ref<Clip> m_top;
    Clip* m_idleAnim = nullptr;
    std::optional<TileCounter> m_counter;
    Ref<Clip> m_selectedFx;
    Ref<Clip> m_fxHint;
    Ref<Clip> m_fxSolution;
    Owned<Shake> m_shake;
};

} // namespace plumwick
