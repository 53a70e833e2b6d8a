#include "client/tools/CToolsClient.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>

namespace plumwick {

namespace {

using ::testing::ElementsAre;
using ToolsClientTest = PlayerTest;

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

TEST(ToolsClient, SecondsSplitIntoFourPaddedFigures)
{
    EXPECT_THAT(CToolsClient::convertSecondsToDDHHMMSS(90061), ElementsAre("01", "01", "01", "01"));
    EXPECT_THAT(CToolsClient::convertSecondsToDDHHMMSS(3599), ElementsAre("00", "00", "59", "59"));
    EXPECT_THAT(CToolsClient::convertSecondsToDDHHMMSS(864000), ElementsAre("10", "00", "00", "00"));
}

} // namespace

} // namespace plumwick
