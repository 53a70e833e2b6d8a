/*
 * Exercises the client tool helpers: relabelling a button in all of its states, choosing whether a
 * downloaded picture is drawn smoothly, and splitting seconds into padded figures. The button and
 * picture tests run on the player fixture, and the picture one also needs a local server to fetch
 * from. The last test is plain arithmetic and uses no fixture.
 */
#include "client/tools/CImageFromUrlClient.h"
#include "client/tools/CToolsClient.h"
#include "runtime/display/Button.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/Image.h"
#include "runtime/graphics/Painter.h"
#include "runtime/platform/ImageCodec.h"
#include "support/PlayerTest.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace plumwick {

namespace {

using ::testing::ElementsAre;
using ToolsClientTest = PlayerTest;

// Builds a new container and field at each call, so the three states of a button share nothing and
// each must be written separately. The helpers find the field by the name "txt".
Ref<Container> labelledState()
{
    const auto state = makeRef<Container>();
    const auto field = makeRef<TextField>();
    field->setName("txt");
    state->addChild(field);
    return state;
}

TEST_F(ToolsClientTest, ALabelIsWrittenIntoEveryStateOfAButton)
{
    const auto button = makeRef<Button>(labelledState(), labelledState(), labelledState());
    CToolsClient::setLabel(*button, "ACHIEV_1_DESC", {{"1", 20}});
    CToolsClient::underLineTextInButton(*button, "txt");
    for (const auto& state : button->states()) {
        const TextField& field = state->text("txt");
        EXPECT_EQ(field.text(), "Win level 20.");
        EXPECT_EQ(field.format().font, "TitanOne");
        EXPECT_TRUE(field.format().underline);
    }

    CToolsClient::formatTextInButton(*button, "txt", 0, "30");
    EXPECT_EQ(button->downState().text("txt").text(), "30");
}

TEST_F(ToolsClientTest, OnlyTheFriendListsPictureClipSmoothsItsPicture)
{
    // Notes the smoothing flag of each image drawn and ignores fills, so the list holds one entry
    // per picture.
    struct SmoothingPainter : Painter {
        void drawImage(const Image& /*image*/, const Rect& /*source*/, const Rect& /*area*/,
                       const Brush& brush) override
        {
            smoothed.push_back(brush.smooth);
        }
        void fill(const Rect& /*area*/, const Brush& /*brush*/) override {}
        std::vector<bool> smoothed;
    };
    TestServer server;
    server.serve("/face.png", {app().platform().images.encodePng(Image(4, 4))});
    const std::string address = server.host() + "/face.png";
    const Ref<CImageFromUrl> plain =
        CImageFromUrl::fromFile(address, CResourceManager::CURRENT_DOMAIN, false);
    const Ref<CImageFromUrl> friendly =
        CImageFromUrlClient::fromFile(address, CResourceManager::CURRENT_DOMAIN, false);
    frames(2);

    for (const auto& [picture, smoothed] : {std::pair(plain, false), std::pair(friendly, true)}) {
        ASSERT_TRUE(picture->isLoaded());
        picture->setScale(20);
        app().stage().addChild(picture);
        SmoothingPainter painter;
        app().stage().render(painter, {});
        // A single expected element also proves that one image was drawn; taking the picture off
        // the stage below keeps it out of the next round.
        EXPECT_THAT(painter.smoothed, ElementsAre(smoothed));
        picture->removeFromParent();
    }
}

TEST(ToolsClient, SecondsSplitIntoFourPaddedFigures)
{
    // 90061 is 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second.
    EXPECT_THAT(CToolsClient::convertSecondsToDDHHMMSS(90061), ElementsAre("01", "01", "01", "01"));
    EXPECT_THAT(CToolsClient::convertSecondsToDDHHMMSS(3599), ElementsAre("00", "00", "59", "59"));
    EXPECT_THAT(CToolsClient::convertSecondsToDDHHMMSS(864000), ElementsAre("10", "00", "00", "00"));
}

} // namespace

} // namespace plumwick
