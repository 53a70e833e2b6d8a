/*
 * Plays effect clips frame by frame and checks the exact frame at which each sends its events.
 * `expectMoments` creates a clip, listens for the wanted events, steps through the frames and
 * compares what it heard with the table given by the test.
 */
#include "BoardTest.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Clip.h"

#include <map>

namespace plumwick {
namespace {

using Moments = std::map<std::string, int>;

// The level screen moves on only when its clips say so, which makes their frames the pace of the game.
class EffectClipsTest : public BoardTest {
protected:
    // Visits every frame, and notes the one at which each of the events comes.
    void expectMoments(const std::string& symbol, const Moments& wanted, const char* child = nullptr)
    {
        // `whole` keeps the parent alive while `clip` may refer to a child inside it.
        const Ref<Clip> whole = CResourceManager::createClip(symbol);
        Clip& clip = child != nullptr ? whole->clip(child) : *whole;
        // An event that does not come leaves no entry, and one that comes again overwrites its
        // frame, so either makes the maps differ.
        Moments heard;
        for (const auto& moment : wanted) {
            clip.listen(moment.first, this, [&](const Event& event) { heard[event.type] = clip.frame(); });
        }
        // Frame 1 is not replayed, so an event placed there would go unheard.
        for (int frame = 2; frame <= clip.frameCount(); ++frame) {
            clip.playFrom(frame);
        }
        EXPECT_EQ(heard, wanted) << symbol;
    }
};

TEST_F(EffectClipsTest, EachAnnouncesItsMomentsOnTime)
{
    expectMoments("BOOSTER_SOLUCE", {{"end_booster_soluce", 77}});
    expectMoments("FX_EXPLOSION", {{"tile_disappear", 7}, {"end_explosion", 30}});
    expectMoments("FX_EXPLOSION_SMOKE", {{"end_explosion_smoke", 23}});
    expectMoments("FX_IMPOSSIBLE", {{"end_impossible", 50}});
    expectMoments("TILE_FROZEN_TOP", {{"frozen_top_end", 35}});
    expectMoments("GAME", {{"tile_hint_creation", 4}, {"tile_hint_animation", 16}}, "gui.booster_hint");

    // The shortest and the longest scratch have timings of their own; those of 3 to 9 cells share
    // one.
    expectMoments("FX_SCRATCH_2", {{"next_anim", 4}, {"end_anim", 20}}, "scratch");
    expectMoments("FX_SCRATCH_10", {{"next_anim", 5}, {"end_anim", 23}}, "scratch");
    for (int cells = 3; cells <= 9; ++cells) {
        expectMoments("FX_SCRATCH_" + std::to_string(cells), {{"next_anim", 4}, {"end_anim", 16}}, "scratch");
    }
    for (int cells = 2; cells <= 10; ++cells) {
        expectMoments("FX_RAINBOW_CANNON_" + std::to_string(cells),
                      {{"wall_destruction", 20}, {"end_rainbow_cannon", 40}});
    }
}

} // namespace
} // namespace plumwick
