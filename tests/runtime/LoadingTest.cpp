/*
 * Checks loading through the application's loader, the CurlHttpClient used directly, and the
 * parsers and decoders that read what was loaded. A TestServer gives the reply set for a path by
 * serve(), and a 404 for an unknown one. Tests of the loader go through fetch(), while those of
 * the client run their own loop of wait() and poll() until nothing is busy. Failed requests come
 * back as responses that are not ok; broken content gives an empty result or an exception.
 */
#include "host/net/CurlHttpClient.h"
#include "runtime/graphics/Picture.h"
#include "runtime/io/Json.h"
#include "runtime/io/Loader.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/io/Xml.h"
#include "runtime/movie/Movie.h"
#include "runtime/platform/ImageCodec.h"
#include "runtime/sound/Sound.h"
#include "support/AppTest.h"
#include "support/TestServer.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;

class LoadingTest : public AppTest {
protected:
    // The callback fills a local variable, and the answer must come during frames(), not inside
    // load(). If none came, value() throws and the test fails instead of going on with an empty
    // response.
    Response fetch(const Request& request)
    {
        std::optional<Response> answer;
        app().loader().load(request, {this, [&](const Response& response) { answer = response; }});
        EXPECT_FALSE(answer) << "answered during the call";
        frames();
        return answer.value();
    }

    TestServer server;
};

TEST_F(LoadingTest, OnlyPackedFilesAndWebAddressesLoad)
{
    // The query after the file name must not keep the packed file from being found.
    EXPECT_TRUE(fetch({"save/save_new_user.txt?20260115"}).ok);
    // The redirect starts from a permitted address, so the address it leads to has to be checked
    // as well.
    server.serve("/away", {.status = 302, .location = "file:///etc/passwd"});
    for (const std::string& url : std::vector<std::string>{"../data/save/save_new_user.txt", "/etc/passwd",
                                                           "save", "file:///etc/passwd", "ftp://127.0.0.1/x",
                                                           "", "absent.xml", server.host() + "/away"}) {
        const Response response = fetch({url});
        EXPECT_FALSE(response.ok) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(LoadingTest, FormsArriveEncodedAndRepliesCarryTheirStatus)
{
    server.serve("/post", {.body = "thanks"});
    // Space, &, =, + and % all have a meaning in an encoded form, so each would come back changed
    // if it were sent as it is.
    EXPECT_EQ(fetch({server.host() + "/post", FormFields{{"a b", "1&2=é+%"}}}).body, "thanks");
    EXPECT_EQ(server.received().at(0).form.at("a b"), "1&2=é+%");

    const Response missing = fetch({server.host() + "/absent"});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(LoadingTest, ASlowOrHugeReplyIsAnErrorAndNeverHoldsUpAPoll)
{
    server.serve("/slow", {.delay = 60s});
    server.serve("/huge", {.body = std::string(5000, 'x')});
    // Each limit is set to catch one request: 1500 ms against a delay of 60 s, and 4000 bytes
    // against a body of 5000.
    CurlHttpClient http({.timeoutMs = 1500, .maxBodyBytes = 4000});
    http.start(1, {server.host() + "/slow"});
    http.start(2, {server.host() + "/huge"});
    int errors = 0;
    int polls = 0;
    for (; http.isBusy(); ++polls) {
        http.wait(10);
        for (const auto& [id, response] : http.poll()) {
            errors += response.ok ? 0 : 1;
        }
    }
    EXPECT_EQ(errors, 2);
    EXPECT_GT(polls, 10);
}

TEST_F(LoadingTest, WaitingInLineForAHostDoesNotCountAgainstARequestsTime)
{
    constexpr HttpClient::Id COUNT = 90;
    // With six replies at a time, for example, 90 requests take 15 rounds of 150 ms, and the last
    // round starts at 2100 ms. Counting from start() would fail those requests at 1500 ms.
    server.serve("/busy", {.delay = 150ms});
    CurlHttpClient http({.timeoutMs = 1500});
    for (HttpClient::Id id = 1; id <= COUNT; ++id) {
        http.start(id, {server.host() + "/busy"});
    }
    http.cancel(1);
    http.cancel(COUNT);

    HttpClient::Id answered = 0;
    while (http.isBusy()) {
        http.wait(10);
        for (const auto& [id, response] : http.poll()) {
            answered += response.ok ? 1 : 0;
        }
    }
    // The two cancelled requests must not be answered, which leaves 88.
    EXPECT_EQ(answered, COUNT - 2);
}

TEST_F(LoadingTest, MalformedContentIsAnErrorForTheCaller)
{
    EXPECT_FALSE(XmlDocument("<a>\n<b></a>"));
    EXPECT_FALSE(parseJson("{\"a\":"));
    // These brackets do match; it is the depth of 100000 that has to be refused, before a
    // recursive parser runs out of stack.
    EXPECT_FALSE(parseJson(std::string(100000, '[') + std::string(100000, ']')));
    // A clip that places itself would never finish being built.
    EXPECT_THROW(Movie::parse(R"(<movie><clip name="A"><place symbol="A"/></clip></movie>)", "x"),
                 std::runtime_error);

    const std::string png = app().platform().images.encodePng(Image(8, 8));
    EXPECT_THROW(Picture::decodeSmall(app().platform().images.encodePng(Image(1025, 1024))),
                 std::runtime_error);
    std::string enormous = png;
    // In a PNG the width and height take four bytes each from byte 16. The file now claims a huge
    // size with hardly any data behind it, so it has to be refused by its header. The length is
    // passed because the text contains zero bytes.
    enormous.replace(16, 8, "\x00\x01\x00\x00\x00\x01\x00\x00", 8);
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40), enormous,
                                     std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x08\x00\x08", 11)}) {
        EXPECT_THROW(Picture::decode(bytes), std::runtime_error);
        EXPECT_THROW(Sound("x", bytes, false), std::runtime_error);
    }
}

} // namespace
} // namespace plumwick
