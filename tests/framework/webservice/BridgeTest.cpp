/*
 * Checks the traffic between the game and its host page in both directions. Outgoing calls are
 * recorded by the fake page as text, with the arguments as a JSON array. Incoming messages pass
 * through the callback registered as "sendDataToApp", and their effect is read from the log and
 * from the recorded calls.
 */
#include "../FakePage.h"
#include "../FrameworkTest.h"
#include "framework/alias/DrelSettings.h"
#include "framework/display/gui/CGUIManager.h"
#include "framework/text/CDictionaryManager.h"
#include "framework/webservice/CJSEvent.h"
#include "framework/webservice/CJScriptCOM.h"

namespace plumwick {
namespace {

using BridgeTest = FrameworkTest;

TEST_F(BridgeTest, WithoutAPageOnlyTheSettingsAndTheGuiHearOfACall)
{
    noteEvents(CGUIManager::getInstance(), {CJSEvent::CALL_MADE});
    CJScriptCOM::saveSoundState(true);
    CJScriptCOM::setPage(CJScriptCOM::PAGE_HELP);
    EXPECT_EQ(DrelSettings::current().SOUND_MUTE, 1);
    // Two calls were made, but just one event is expected; the sound state is kept in the settings
    // even without a page.
    EXPECT_THAT(calls, ElementsAre("call_made"));
}

TEST_F(BridgeTest, CallsLeaveOutWhatIsEmpty)
{
    // The help request looks up "WOOD" here for its RESOURCE_NAME, so the text must be added
    // first.
    CDictionaryManager::getInstance().addContent(R"({"WOOD": "Wood"})", CDictionaryManager::CONTENT_JSON,
                                                 "dico_common_en");
    FakePage page;
    CJScriptCOM::saveMusicState(true);
    CJScriptCOM::setPage(CJScriptCOM::PAGE_NEWS);
    // Empty data and a recipient not given leave no key at all, while the next call has both.
    CJScriptCOM::showDialogFeed("won", Json::object());
    CJScriptCOM::showDialogFeed("won", {{"level", 3}}, 12);
    CJScriptCOM::showDialogRequestInvite();
    // The empty first argument leaves no trace, and the ids are joined into one text, "1,2".
    CJScriptCOM::showDialogRequestInvite({}, {"1", "2"});
    CJScriptCOM::showDialogRequestHelp({"item", "w1", "WOOD"}, 2);

    EXPECT_THAT(
        page.calls,
        ElementsAre("host.saveMusicState[1]", R"(host.setPage["news",null])",
                    R"(host.showDialogFeed[{"evt":"won"}])",
                    R"(host.showDialogFeed[{"evt":"won","to":12,"data":{"level":3}}])",
                    "host.showDialogRequestInvite[]", R"(host.showDialogRequestInvite[{"to":"1,2"}])",
                    R"(host.showDialogRequestHelp[{"data":{"qty":2,"type":"item","id":"w1","ir":true},)"
                    R"("words":{"RESOURCE_NAME":"Wood","RESOURCE_QTY":2}}])"));
}

TEST_F(BridgeTest, OnlyACompleteNewsMessageIsAcknowledged)
{
    FakePage page;
    DrelSettings::current().parseLaunchParameters(TextMap{});
    const auto& send = page.callbacks.at("sendDataToApp");

    // Pairs a message with a piece of the last line it must log. The showDialogNews entry has an
    // id but no callback, which is enough to refuse it.
    const std::vector<std::pair<Json, std::string>> refused{
        {nullptr, "params empty"},
        {"{broken", "Invalid JSON"},
        {42, "no methods defined"},
        {Json{{"method", "showDialogNews"}, {"id", 1}}, "Pb in response format"},
        {Json{{"method", "other"}}, "message received from :other, "},
    };
    for (const auto& [message, line] : refused) {
        send(message);
        // back() needs at least one line, so each message must log something.
        EXPECT_THAT(takeLog().back(), HasSubstr(line));
    }
    const std::string news = R"({"method": "showDialogNews", "id": 1, "callback": "done"})";
    send(news);

    // Takes out the console calls, so the comparison also shows that no refused message was
    // acknowledged.
    std::erase_if(page.calls, [](const std::string& call) { return call.starts_with("console."); });
    // The acknowledgement returns the news text exactly as received, as one string in the argument
    // array.
    EXPECT_THAT(page.calls, ElementsAre("host.ack" + toJsonText(Json::array({news}))));
}

} // namespace
} // namespace plumwick
