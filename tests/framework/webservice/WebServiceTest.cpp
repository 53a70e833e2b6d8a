/*
 * Drives a web service against a test server and checks both ends: the address and form that
 * arrive, and the callbacks, handlers and clock afterwards. A probe subclass adds a line to the
 * fixture's list for a completion or an error, so the tests can check order as well as outcome. A
 * reply given to the server stays in force until it is replaced, and frames have to run before a
 * reply is delivered. Some tests connect again with batch limits or turn on sequential mode, which
 * changes when a request leaves.
 */
#include "../FrameworkTest.h"
#include "framework/tools/CTimeManager.h"
#include "framework/webservice/CWebService.h"
#include "framework/webservice/CWebServiceClient.h"
#include "runtime/io/Json.h"
#include "support/TestServer.h"

#include <fmt/format.h>

namespace plumwick {
namespace {

using Form = std::map<std::string, std::string>;
using namespace std::chrono_literals;

// Notes what its handlers hear.
class Service : public CWebService {
public:
    explicit Service(Texts& heard) : m_heard(heard) {}

    using CWebService::m_cache;
    using CWebService::m_package;
    using CWebService::sendRequest;
    using CWebService::sendRequestToUrl;

private:
    void onCompleteHTTP(const CWebServiceEvent& event) override
    {
        // Noted before the base class runs, so the line shows the result as it arrived.
        m_heard.push_back("complete " + event.result().service);
        CWebService::onCompleteHTTP(event);
        // Success reaches a test's lambda through this call. The error handler below makes no such
        // call, because the failure callback has already run by then.
        event.result().completeCallback(event.result());
    }

    void onErrorHTTP(const CWebServiceEvent& event) override
    {
        m_heard.push_back("error " + event.result().service + " " + event.result().type);
        CWebService::onErrorHTTP(event);
    }

    Texts& m_heard;
};

class WebServiceTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        connect();
        // A reply with no time in it, so a test that sets no other reply leaves the clock alone.
        server.serve("/ws", {"{}"});
    }

    // With both limits at -1 calls leave singly. Tests that want batches pass a number of calls
    // and a waiting time.
    void connect(int maxCalls = -1, int maxWait = -1)
    {
        // The 7 comes back as the form's id field. The address already has a query, so service and
        // method must be appended with an ampersand.
        CWebService::initWebServices(7, "en", server.host() + "/ws?app=t", maxCalls, maxWait, true);
    }

    static std::int64_t serverTime() { return CTimeManager::getInstance().getTime(); }

    TestServer server;
    // Declared after the server and therefore destroyed before it.
    std::unique_ptr<Service> service = std::make_unique<Service>(calls);
};

TEST_F(WebServiceTest, ARequestPostsItsFormAndTheReplySetsTheClock)
{
    // The reply claims another service name, yet the handler must still hear "shop": the name
    // comes from the request.
    server.serve("/ws", {R"({"data": {"coins": 3}, "service": "forged", "timestamp": 5000})"});
    service->m_package = "gold";
    service->m_cache = 1;
    CWSEventObject result;
    // The method is given twice and the later value wins. Its & and = must be escaped in the
    // address but arrive whole in the form. A list becomes one field per item, items[0] and
    // items[1], and an empty list leaves no field.
    service->sendRequest("shop",
                         {{"method", "old"},
                          {"method", "buy&x=1"},
                          {"items", WSParam::List{"é +", 2.5}},
                          {"none", WSParam::List{}}},
                         {this, [&](const CWSEventObject& given) { result = given; }});
    frames();

    const auto post = server.received().at(0);
    EXPECT_EQ(post.target, "/ws?app=t&service=shop&method=buy%26x%3D1");
    // The timestamp sent is the clock before the reply, 0. The 5000 in the reply counts only
    // afterwards.
    EXPECT_EQ(post.form, (Form{{"service", "shop"},
                               {"output", "JSON"},
                               {"method", "buy&x=1"},
                               {"items[0]", "é +"},
                               {"items[1]", "2.5"},
                               {"id", "7"},
                               {"package", "gold"},
                               {"cache", "1"},
                               {"timestamp", "0"}}));
    EXPECT_THAT(calls, ElementsAre("complete shop"));
    ASSERT_TRUE(result.find("data") && result.params);
    EXPECT_EQ(result.find("data")->at("coins"), 3);
    EXPECT_EQ(serverTime(), 5000);
}

TEST_F(WebServiceTest, AFailureReachesTheCallbackAndThenTheHandler)
{
    const auto fail = [this] {
        // The third argument, for success, stays empty; the fourth is the one called on failure.
        // It still reads the service as "debug", while the handler that follows reads "debug_add".
        service->sendRequest("debug", {{"method", "add"}}, {}, {this, [this](const CWSEventObject& result) {
                                                                    calls.push_back(result.service);
                                                                }});
        frames();
        return takeCalls();
    };

    // A service error inside a good HTTP reply has no type, hence the trailing space below, and
    // its timestamp is ignored.
    server.serve("/ws", {R"({"service_error": 1, "timestamp": 5000})"});
    EXPECT_THAT(fail(), ElementsAre("debug", "error debug_add "));
    EXPECT_EQ(serverTime(), 0);

    server.serve("/ws", {"{}", 404});
    EXPECT_THAT(fail(), ElementsAre("debug", "error debug_add http_404"));

    // One byte over the limit turns a reply with status 200 into an error, and the type still
    // names that status.
    server.serve("/ws", {std::string(CWebServiceClient::MAX_REPLY_BYTES + 1, ' ')});
    EXPECT_THAT(fail(), ElementsAre("debug", "error debug_add http_200"));

    CWebService::initWebServices(0, "en", "http://127.0.0.1:1/?closed");
    EXPECT_THAT(fail(), ElementsAre("debug", "error debug_add ioError"));

    // Reading the record also empties it. Without this line the last check would find the requests
    // of the cases above.
    sent("http");
    CWebService::initWebServices(0, "en", "");
    EXPECT_THAT(fail(), ElementsAre("debug", "error debug_add bad_address"));
    EXPECT_THAT(sent("http"), IsEmpty());
}

TEST_F(WebServiceTest, AReplyFullOfTimesAndAddressesIsRead)
{
    Json times = Json::array();
    for (int minute = 0; minute < 3000; ++minute) {
        // The hour wraps after 1440 minutes, so entry 1440 reads 00:00:00 again. What counts is
        // thousands of strings full of colons and slashes coming back unchanged.
        times.push_back(fmt::format("{:02}:{:02}:00 http://127.0.0.1:80/", minute / 60 % 24, minute % 60));
    }
    server.serve("/ws", {toJsonText({{"data", times}})});
    CWSEventObject result;
    service->sendRequest("times", {}, {this, [&](const CWSEventObject& given) { result = given; }});
    frames();

    EXPECT_THAT(calls, ElementsAre("complete times"));
    ASSERT_TRUE(result.find("data"));
    EXPECT_EQ(*result.find("data"), times);
}

TEST_F(WebServiceTest, AMalformedReplyIsASuccessThatChangesNothing)
{
    Json tooManyKeys;
    for (int key = 0; key < 2000; ++key) {
        tooManyKeys[fmt::format("k{}", key)] = key;
    }
    // The time is valid in itself, but the clock must stay at 0: a reply with this many keys is
    // not used at all.
    tooManyKeys["timestamp"] = 5000;
    const Texts replies{toJsonText(tooManyKeys),
                        "",
                        "<html>",
                        "[1, 2]",
                        "\xFF\xFE",
                        std::string(100'000, '['),
                        R"({"timestamp": 1e300})",
                        R"({"timestamp": {"a": []}, "type": [], "service": null})"};
    // Each reply arrives with a good status, so the handler hears a completion whatever the body
    // holds. A time that is too large or of the wrong type is passed over.
    for (const std::string& reply : replies) {
        server.serve("/ws", {reply});
        service->sendRequest("ping", {});
        frames();
        EXPECT_THAT(takeCalls(), ElementsAre("complete ping")) << reply.substr(0, 40);
    }
    EXPECT_EQ(serverTime(), 0);
    // A request without a method still names one in its address, as the word null.
    EXPECT_EQ(server.received().at(0).target, "/ws?app=t&service=ping&method=null");
}

TEST_F(WebServiceTest, ASlowReplyHoldsUpNoFrameAndFindsNobodyOnceItsServiceHasGone)
{
    server.serve("/ws", {.body = "{}", .delay = 500ms});
    // From here frames run on without waiting for the reply, which takes half a second.
    game->setWaitsForRequests(false);
    service->sendRequest("slow", {});
    frames(5);
    EXPECT_THAT(calls, IsEmpty());

    // The service goes while its request is still under way. Waiting is then turned on again so
    // that the reply does arrive, and it must find no handler.
    service.reset();
    game->setWaitsForRequests(true);
    frames();
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(WebServiceTest, APlainPostAddsOnlyTheOutputFieldAndNeedsTheSwitchAndAWebAddress)
{
    // The server has no such page, so this post arrives and then fails. The failure goes to the
    // log and not to the handlers.
    service->sendRequestToUrl(server.host() + "/missing", {{"ts", 1768471200000}});
    service->sendRequestToUrl("save/save_new_user.txt", {});
    // The switch stops plain posts and service requests alike, so only the first post is received.
    CWebService::enabled = false;
    service->sendRequestToUrl(server.host() + "/ws", {});
    service->sendRequest("off", {});
    frames();

    ASSERT_EQ(server.received().size(), 1U);
    EXPECT_EQ(server.received()[0].form, (Form{{"output", "JSON"}, {"ts", "1768471200000"}}));
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(takeLog(),
                ::testing::IsSupersetOf({HasSubstr("Error url : save/"), HasSubstr("IO Error : ")}));
}

TEST_F(WebServiceTest, ABatchLeavesWhenMoreCallsWaitThanItsLimit)
{
    // The three entries test the reading of a batch: a named one, one that is no object, and one
    // whose time is text.
    server.serve("/ws", {R"({"data": [{"service": "a"}, 5, {"timestamp": "900"}]})"});
    connect(2, 500);
    service->sendRequest("a", {{"item[kind]", "hat"}, {"item[n]", 2}});
    service->sendRequest("b", {{"list", WSParam::List{1.0, "x"}}});
    frames();
    EXPECT_THAT(server.received(), IsEmpty());

    // The third call exceeds the limit of 2 and takes the two waiting ones along. Its key has an
    // unclosed bracket, so the field is dropped.
    service->sendRequest("c", {{"id[", 0.5}});
    frames(20);
    ASSERT_EQ(server.received().size(), 1U);
    EXPECT_EQ(server.received()[0].target, "/ws?app=t");
    // Bracketed keys become nested objects, 1.0 is written as 1, and each call carries the id
    // itself.
    EXPECT_EQ(server.received()[0].form,
              (Form{{"format", "JSON"},
                    {"batch[0]", R"({"service":"a","item":{"kind":"hat","n":2},"id":7})"},
                    {"batch[1]", R"({"service":"b","list":[1,"x"],"id":7})"},
                    {"batch[2]", R"({"service":"c","id":7})"},
                    {"id", "7"},
                    {"timestamp", "0"}}));
    // One completion per entry of the reply, with an empty name where the entry gives none.
    EXPECT_THAT(calls, ElementsAre("complete a", "complete ", "complete "));
    EXPECT_EQ(serverTime(), 900);
}

TEST_F(WebServiceTest, ABatchLeavesAtItsTimeAfterTheFirstCallWhateverTheReply)
{
    // A reply without a data list completes the batch as a whole. Data that is an object reaches
    // no handler, and a bad status is an ioError here, not http_500 as for a single call.
    const std::vector<std::pair<TestServer::Reply, Texts>> cases{
        {{"{}"}, {"complete batch"}},
        {{"nonsense"}, {"complete batch"}},
        {{R"({"data": {"a": 1}})"}, {}},
        {{"{}", 500}, {"error batch ioError"}},
    };
    connect(5, 500);
    for (const auto& [reply, expected] : cases) {
        server.serve("/ws", reply);
        service->sendRequest("a", {});
        // The wait runs from the first call. It ends between frames 14 and 18, so the second call,
        // made at frame 14, must not start it again.
        frames(14);
        service->sendRequest("b", {});
        EXPECT_THAT(sent("http"), IsEmpty());
        frames(4);
        EXPECT_EQ(sent("http").size(), 1U);
        EXPECT_EQ(takeCalls(), expected) << reply.body;
    }
}

TEST_F(WebServiceTest, SequentialCallsLeaveOneAtATimeAfterRepliesAndErrorsAlike)
{
    CWebService::SEQUENTIAL_MODE = true;
    server.serve("/ws", {R"({"timestamp": 5000})"});
    service->sendRequest("a", {});
    service->sendRequest("b", {});
    // The first call leaves at once and the second is held until the first has its answer.
    EXPECT_EQ(sent("http").size(), 1U);
    frames(3);
    EXPECT_THAT(takeCalls(), ElementsAre("complete a", "complete b"));
    // In this mode the time in a reply does not set the clock.
    EXPECT_EQ(serverTime(), 0);

    server.serve("/ws", {"", 500});
    service->sendRequest("c", {});
    service->sendRequest("d", {});
    frames(3);
    EXPECT_THAT(takeCalls(), ElementsAre("error c http_500", "error d http_500"));

    // A sender that goes away must not block the queue for good.
    service->sendRequest("e", {});
    // The sender of "e" is destroyed with its request open. "f" must still get its turn, and "e"
    // must not be heard.
    service = std::make_unique<Service>(calls);
    service->sendRequest("f", {});
    frames(3);
    EXPECT_THAT(calls, ElementsAre("error f http_500"));
}

} // namespace
} // namespace plumwick
