#include "runtime/display/PicturePreparation.h"
#include "runtime/display/Stage.h"
#include "support/CampaignPlayer.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace plumwick
