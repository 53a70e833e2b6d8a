#include "runtime/display/PicturePreparation.h"
#include "runtime/display/Stage.h"
#include "support/CampaignPlayer.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

namespace plumwick {
namespace {

// On a screen that the layers scale, as the first frames of the map and of a board are drawn.
class FirstFramesTest : public GameTest {
protected:
    FirstFramesTest() { options.screenSize = {1080, 1440}; }

    // The layers that have just been given a screen whose drawing would still have to decode pictures.
    std::set<std::string> layersShownLate()
    {
        const Rect screen{0, 0, 1080, 1440};
        std::set<std::string> layers;
        for (const char* name : {"LAYER_MAP", "LAYER_GAME", "LAYER_GUI"}) {
            const auto& layer = dynamic_cast<const Container&>(*find(name));
            const bool isNew =
                layer.childCount() > 0 && !std::exchange(m_filled[name], layer.childCount() > 0);
            m_filled[name] = layer.childCount() > 0;
            if (isNew && !picturesToDecode(layer, layer.stageTransform(), screen).empty()) {
                layers.insert(name);
            }
        }
        return layers;
    }

    // The shots, bursts and smoke on a board, and the clips of its walls and bombs.
    static void forEachEffect(const DisplayObject& object,
                              const std::function<void(const DisplayObject&)>& visit)
    {
        const std::string_view symbol = object.symbol();
        if (symbol.starts_with("FX_RAINBOW_CANNON_") || symbol.starts_with("FX_EXPLOSION") ||
            symbol == "TILE_WALL" || symbol == "TILE_BOMB_BOTTOM") {
            visit(object);
        } else if (const auto* container = dynamic_cast<const Container*>(&object)) {
            for (const auto& child : container->children()) {
                forEachEffect(*child, visit);
            }
        }
    }

private:
    std::map<std::string, bool> m_filled;
};

TEST_F(FirstFramesTest, TheMapAndTheBoardComeWithTheirPicturesDecoded)
{
    launch();
    std::set<std::string> late;
    game->setFrameWatcher([&] {
        late.merge(layersShownLate());
        game->paint();
    });
    CampaignPlayer player{game};
    player.winNextLevel();
    ASSERT_TRUE(CampaignPlayer::isOnIdleMap());
    game->setFrameWatcher({});
    EXPECT_THAT(late, testing::IsEmpty());
}

// The popup zooms in as it opens, so that at this size its first frames draw some pictures at a smaller copy
// than the rest of its opening.
TEST_F(FirstFramesTest, TheLastChaptersPopupOpensWithItsPicturesDecodedAtEverySizeItDrawsThem)
{
    launchAfterWinning(89);
    openMap();
    const Rect screen{0, 0, 1080, 1440};
    int framesOpen = 0;
    std::size_t late = 0;
    game->setFrameWatcher([&] {
        if (const DisplayObject* popup = find("POPUP_END");
            popup != nullptr && framesOpen < ENTRANCE_FRAMES) {
            ++framesOpen;
            late += picturesToDecode(*popup, popup->stageTransform(), screen).size();
        }
        game->paint();
    });
    CampaignPlayer player{game};
    player.winLevel(90);
    player.passUntil([&] { return framesOpen > 0; }, "the coming-soon popup");
    await("POPUP_END");
    game->setFrameWatcher({});
    EXPECT_GT(framesOpen, 1);
    EXPECT_EQ(late, 0);
}

// Level 9's cannon shoots at a wall, and level 46's bombs sound their alarms. A shot's landing swells to
// twice a tile and more, the largest pictures that a board brings in the middle of a play.
TEST_F(FirstFramesTest, ABoardsEffectsPlayWithTheirPicturesDecoded)
{
    for (const int story : {9, 46}) {
        SCOPED_TRACE(story);
        launchAfterWinning(story - 1);
        std::set<std::string> shown;
        std::set<std::string> late;
        game->setFrameWatcher([&] {
            if (const DisplayObject* board = find("GAME")) {
                forEachEffect(*board, [&](const DisplayObject& effect) {
                    shown.emplace(effect.symbol());
                    if (!picturesToDecode(effect, effect.stageTransform(), {0, 0, 1080, 1440}).empty()) {
                        late.emplace(effect.symbol());
                    }
                });
            }
            game->paint();
        });
        CampaignPlayer player{game};
        player.winLevel(story);
        game->setFrameWatcher({});
        EXPECT_THAT(shown, testing::Contains(story == 9 ? "FX_RAINBOW_CANNON_3" : "TILE_BOMB_BOTTOM"));
        EXPECT_THAT(late, testing::IsEmpty());
    }
}

} // namespace
} // namespace plumwick
