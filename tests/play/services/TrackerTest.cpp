/*
 * Follows usage records from track() to a local web server that stands at the end of the line.
 * Online, a record is posted at once; offline, it joins a queue in the saved file, which goes out
 * at a later launch or along with the next record made online. The tests compare the forms the
 * server received, the requests that left the game and that saved queue. Failures of the web
 * service become records too, and are checked by the same means.
 */
#include "client/debug/CWSDebug.h"
#include "client/services/CGoogleAnalytics.h"
#include "client/ws/CWSTracker.h"
#include "support/ServicesTest.h"
#include "support/TestServer.h"

namespace plumwick {
namespace {

using ::testing::UnorderedElementsAre;
using Form = std::map<std::string, std::string>;

class TrackerTest : public ServicesTest {
protected:
    TrackerTest()
    {
        // The server is a member, so it exists before this body runs and its host can be put into
        // the options ahead of launch().
        server.serve("/tracker.php", {});
        options.configuration["trackerHost"] = server.host();
    }

    void track(const char* label)
    {
        act([label] { CWSTracker::getInstance().track("TEST", label, "TRY"); });
    }

    std::vector<Form> posts(const std::string& category) const
    {
        std::vector<Form> forms;
        for (TestServer::Received& request : server.received()) {
            // d1 holds the category. A form without it reads as an empty one here and is passed
            // over.
            if (request.path == "/tracker.php" && request.form["d1"] == category) {
                forms.push_back(request.form);
            }
        }
        return forms;
    }

    Texts postedLabels() const
    {
        Texts labels;
        for (const Form& form : posts("TEST")) {
            // at() throws if a record has no label, so this is only for tests whose TEST records
            // all have one.
            labels.push_back(form.at("d3"));
        }
        return labels;
    }

    // Makes a request of the web service at that address.
    void request(const std::string& url, WSCallback done = {})
    {
        act([&] {
            // The address has to be set first, since the request made by the next call goes to it.
            CWebService::initWebServices(0, "en", url + "?app=test");
            CWSDebug::getInstance().addResource(CGameResource::of("energy", "energy", 1), done);
        });
    }

    TestServer server;
};

TEST_F(TrackerTest, APostHasExactlyTheFieldsOfItsRecord)
{
    launch();
    const std::string now = std::to_string(app().now());
    // The label holds "&", "=" and an accented letter, which would split or garble the form if
    // they were not encoded.
    act([] { CWSTracker::getInstance().track("TEST", "a&b=é", "TRY", {{"n", 1}}); });
    Form expected{{"output", "JSON"},
                  {"d1", "TEST"},
                  {"d3", "a&b=é"},
                  {"d2", "TRY"},
                  {"ts", now},
                  {"d4", R"({"version":")" + Application::version() + "\"}"},
                  {"data", R"({"n":1})"},
                  {"uid", app().deviceId()},
                  {"method", "tracker"},
                  {"context", "ANDROID"}};
    EXPECT_THAT(posts("TEST"), ElementsAre(expected));
    EXPECT_EQ(server.received().back().target, "/tracker.php?app=pwk_mobile_prod");
    EXPECT_EQ(server.received().back().method, "POST");

    expected["ts"] = std::to_string(app().now());
    // A label of nullopt and an empty action are not the same: d3 is left out of the form, while
    // d2 is sent with no text. Without data, that field is left out as well.
    act([] { CWSTracker::getInstance().track("TEST", std::nullopt, ""); });
    expected.erase("d3");
    expected.erase("data");
    expected["d2"] = "";
    EXPECT_EQ(posts("TEST").back(), expected);
    EXPECT_FALSE(savedFile()["data"].contains("trackers"));
}

TEST_F(TrackerTest, RecordsMadeOfflineSurviveARestartAndArriveOnce)
{
    launch();
    game->setNetwork(NetworkType::NONE);
    const std::string madeAt = std::to_string(app().now());
    track("1");
    track("2");
    EXPECT_THAT(postedLabels(), IsEmpty());

    restart();
    // Set again after restart() and before launch(); if the game came up online, the queue would
    // be sent right away.
    game->setNetwork(NetworkType::NONE);
    launch();
    track("3");
    EXPECT_THAT(postedLabels(), IsEmpty());

    // The first launch online sends the queue, and the second shows that nothing is sent again.
    relaunch();
    relaunch();
    EXPECT_THAT(postedLabels(), UnorderedElementsAre("1", "2", "3"));
    // A record keeps the time at which it was made, not the time at which it was finally sent.
    EXPECT_THAT(posts("TEST"), Contains(Contains(Form::value_type{"ts", madeAt})));
    EXPECT_EQ(savedFile()["data"]["trackers"], Json::array());
}

TEST_F(TrackerTest, TheFirstRecordOnlineTakesTheQueueAlong)
{
    launch();
    game->setNetwork(NetworkType::NONE);
    track("1");
    track("2");
    game->setNetwork(NetworkType::MOBILE);
    // The result is dropped on purpose: the call clears away earlier requests, so that the next
    // one returns only what track("3") sets off.
    sent("http");
    track("3");

    Texts leaving;
    for (const Outbox::Entry& entry : sent("http")) {
        leaving.push_back(parseJson(entry.details).value().at("fields").at("d3"));
    }
    // The new record leaves first, then the queue from its oldest entry on. Analytics below has
    // them as 1, 2, 3, since it got each one when it was made.
    EXPECT_THAT(leaving, ElementsAre("3", "1", "2"));
    EXPECT_THAT(tracked("TRY"), ElementsAre("TEST/1", "TEST/2", "TEST/3"));
    EXPECT_EQ(savedFile()["data"]["trackers"], Json::array());
}

TEST_F(TrackerTest, AFullQueueKeepsItsLatestRecords)
{
    launch();
    game->setNetwork(NetworkType::NONE);
    const Json old = {{"d1", "TEST"}, {"d3", "old"}};
    act([&old] {
        // Builds an array of copies, one short of the limit. Three more records make two too many,
        // so the two oldest have to go.
        CGoogleAnalytics::getInstance().parseTrack(Json(CGoogleAnalytics::MAX_QUEUED_RECORDS - 1, old));
    });
    track("1");
    track("2");
    track("3");

    const Json queue = savedFile()["data"]["trackers"];
    ASSERT_EQ(queue.size(), CGoogleAnalytics::MAX_QUEUED_RECORDS);
    EXPECT_EQ(queue[queue.size() - 3]["d3"], "1");
    EXPECT_EQ(queue.back()["d3"], "3");
}

TEST_F(TrackerTest, ADamagedQueueSendsWhatItCan)
{
    launch();
    act([] {
        const auto queue =
            parseJson(R"([7, null, "x", [], {"d1": "TEST", "d3": 5, "secret": 1}, {"d1": {}}])");
        CGoogleAnalytics::getInstance().parseTrack(*queue);
    });
    EXPECT_THAT(posts("TEST"), ElementsAre(Form{{"output", "JSON"}, {"d1", "TEST"}, {"d3", "5"}}));
}

TEST_F(TrackerTest, AFailedPostIsDroppedAndAnEmptyHostGetsNone)
{
    server.serve("/tracker.php", {.status = 500});
    script("analytics", Behaviour::FAIL);
    launch();
    track("1");
    track("2");
    // Each label arrives once: a post answered with 500 is neither repeated nor sent along with
    // the next record.
    EXPECT_THAT(postedLabels(), ElementsAre("1", "2"));
    EXPECT_THAT(tracked("TRY"), ElementsAre("TEST/1", "TEST/2"));
    EXPECT_FALSE(shows("POPUP_ERROR"));

    options.configuration.clear();
    relaunch();
    track("3");
    EXPECT_THAT(sentNames("http"), IsEmpty());
}

TEST_F(TrackerTest, EveryServiceErrorIsTrackedOnceAndOnlyTheFirstShowsThePopup)
{
    launch();
    const Json save = savedFile();
    server.serve("/good", {R"({"data": [1]})"});
    int answers = 0;
    // A good answer reaches the callback once and makes no error record, which gives the cases
    // below a clean start.
    request(server.host() + "/good", {this, [&](const CWSEventObject&) { ++answers; }});
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(posts("ERROR"), IsEmpty());

    server.serve("/refused", {R"({"error": {"code": 5003, "level": 2, "message": "poor"}})"});
    server.serve("/odd", {R"({"error": {"code": 1e99}, "type": "http_1"})"});
    server.serve("/empty", {"{}"});
    const struct {
        std::string url;
        const char* action;
        const char* label;
        const char* message;
    } cases[] = {
        {server.host() + "/missing", "HTTP", "404", ""},
        {"http://127.0.0.1:1/closed", "IOERROR", "0", "ioError"},
        {server.host() + "/refused", "WS", "5003", "poor"},
        {server.host() + "/odd", "WS", "2147483647", ""},
        {server.host() + "/empty", "WS", "0", "invalid"},
    };
    std::size_t count = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.url);
        request(row.url);
        ASSERT_EQ(posts("ERROR").size(), ++count);
        const Form record = posts("ERROR").back();
        EXPECT_EQ(record.at("d2"), row.action);
        EXPECT_EQ(record.at("d3"), row.label);
        EXPECT_EQ(parseJson(record.at("data"))->value("message", ""), row.message);

        // The popup is closed in the first round, so its absence later means that it wasn't opened
        // again, not that it was still there.
        ASSERT_EQ(shows("POPUP_ERROR"), count == 1);
        if (count == 1) {
            EXPECT_FALSE(shows("POPUP_ERROR/bt_close"));
            awaitAndTap("POPUP_ERROR/bt_continue");
        }
    }
    EXPECT_EQ(savedFile(), save);
}

} // namespace
} // namespace plumwick
