/*
 * Drives the resource manager, and the clips, packs and resource list that rest on it, mostly
 * against a local test server. A typical test queues a load, lets frames pass so that the answer
 * is delivered, then compares the notes in calls with the requests the server received. Answers
 * come in a later frame and not inside load(), so the order of load, cancel, unload and frames()
 * is itself what many tests check.
 */
#include "../FakePage.h"
#include "../FrameworkTest.h"
#include "framework/alias/DrelSettings.h"
#include "framework/display/CImageFromUrl.h"
#include "framework/events/CEventManager.h"
#include "framework/events/EventGame.h"
#include "framework/resources/CConfigResources.h"
#include "framework/resources/CResourceEvent.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/platform/ImageCodec.h"
#include "support/TestServer.h"

namespace plumwick {
namespace {

class ResourceTest : public FrameworkTest {
protected:
    // The text starts with a UTF-8 byte order mark, which must be gone when it is read: takeText()
    // is compared with plain "hello".
    ResourceTest() { server.serve("/a.txt", {"\xEF\xBB\xBFhello"}); }

    static CResourceManager& resources() { return CResourceManager::getInstance(); }

    // Notes the name and the outcome when the load is answered.
    std::string load(const std::string& path, const std::string& name = "load",
                     std::string_view domain = "test")
    {
        // The name is captured by value because the callback runs after load() has returned.
        const auto done = [this, name](const CResourceObject& answer) {
            calls.push_back(name + (answer.success ? " ok" : " failed"));
        };
        return resources().load(server.host() + path, domain, {this, done});
    }

    void servePicture(const std::string& path, int width, int height)
    {
        server.serve(path, {app().platform().images.encodePng(Image(width, height))});
    }

    Ref<CImageFromUrl> picture(const std::string& path)
    {
        auto clip = CImageFromUrl::fromFile(server.host() + path, CResourceManager::CURRENT_DOMAIN, false);
        // Listening after the load has begun misses nothing, since the outcome is announced in a
        // later frame.
        noteEvents(*clip, {EventGame::LOADED, EventGame::ERROR_LOAD});
        return clip;
    }

    TestServer server;
};

TEST_F(ResourceTest, OneAddressIsRequestedOnceUntilItIsUnloaded)
{
    const std::string id = load("/a.txt?20260101", "first");
    EXPECT_EQ(load("/a.txt?20260101", "second"), id);
    EXPECT_THAT(calls, IsEmpty());
    frames();
    EXPECT_THAT(takeCalls(), ElementsAre("first ok", "second ok"));

    // The file is held by now, so no second request is made, not even for another domain. The
    // answer is still delayed: nine frames pass in silence and the next one brings it.
    EXPECT_EQ(load("/a.txt?20260101", "third", "another domain"), id);
    frames(9);
    EXPECT_THAT(calls, IsEmpty());
    frames();
    EXPECT_THAT(takeCalls(), ElementsAre("third ok"));
    EXPECT_EQ(server.received().size(), 1U);

    // Taking the text also gives up the entry, so the load that follows gets a new id and a second
    // request.
    EXPECT_EQ(resources().takeText(id), "hello");
    EXPECT_NE(load("/a.txt?20260101"), id);
    frames();
    EXPECT_EQ(server.received().size(), 2U);
}

TEST_F(ResourceTest, WhatIsMissingOrUndecodableFailsAndIsNotHeld)
{
    server.serve("/broken.png", {"\x89PNG and nothing more"});
    server.serve("/broken.movie", {"<movie><clip"});
    const std::string good = load("/a.txt");
    frames();
    takeCalls();

    // Three causes of failure: no such file, picture bytes that cannot be decoded and markup that
    // breaks off. None may leave a loader under its id, while the entry loaded before them stays.
    for (const char* path : {"/missing.xml", "/broken.png", "/broken.movie"}) {
        const std::string id = load(path);
        frames();
        EXPECT_THAT(takeCalls(), ElementsAre("load failed")) << path;
        EXPECT_EQ(resources().getLoader(id), nullptr) << path;
    }
    EXPECT_NE(resources().getLoader(good), nullptr);
}

TEST_F(ResourceTest, APackedFileThatFailsIsNamedOnceOnStandardError)
{
    ::testing::internal::CaptureStderr();
    // The two addresses differ only in their query, so they count as one file and the second
    // failure adds no line to the report.
    for (const char* url : {"nowhere.xml?1", "nowhere.xml?2"}) {
        resources().load(url);
        frames();
    }
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, HasSubstr("nowhere.xml"));
    EXPECT_EQ(std::ranges::count(report, '\n'), 1);
}

TEST_F(ResourceTest, ACancelledLoadNeverCallsBackButAnUnloadedOneDoes)
{
    resources().cancel(load("/a.txt", "running"));
    // Unloading before the answer does not silence the callback, unlike cancelling: "unloaded ok"
    // is still noted, but nothing is held afterwards.
    const std::string unloaded = load("/a.txt", "unloaded");
    resources().unload(unloaded);
    frames();
    EXPECT_EQ(resources().getLoader(unloaded), nullptr);

    const std::string id = load("/a.txt", "held");
    frames();
    // This load shares the id of the held file and is waiting for its delayed answer. Cancelling
    // it drops the entry as well, and twenty frames are enough to show that "waiting" never comes.
    resources().cancel(load("/a.txt", "waiting"));
    frames(20);
    EXPECT_THAT(calls, ElementsAre("unloaded ok", "held ok"));
    EXPECT_EQ(resources().getLoader(id), nullptr);

    takeLog();
    resources().cancel("7");
    EXPECT_THAT(takeLog(), ElementsAre("Error # Can't find file with id 7"));
}

TEST_F(ResourceTest, ALoadStartedByItsOwnCallbackIsAnswered)
{
    // The callback asks for the same address while its own answer is being delivered. The new
    // callback must join the queue without being lost; twelve frames outlast the delay of a held
    // file.
    resources().load(server.host() + "/a.txt",
                     {this, [this](const CResourceObject&) { load("/a.txt", "again"); }});
    frames(12);
    EXPECT_THAT(calls, ElementsAre("again ok"));
}

TEST_F(ResourceTest, AMovieIsFoundFromAnyDomainUntilItIsUnloaded)
{
    server.serve("/art.movie", {R"(<movie><clip name="HERO" length="5"/></movie>)"});
    const std::string id = load("/art.movie?1");
    frames();
    EXPECT_EQ(resources().getDefinitionDomain("HERO"), "test");
    const Ref<Clip> hero = CResourceManager::createClip("HERO");

    resources().unload(id);
    // A clip created earlier keeps its five frames after the movie is unloaded; only new lookups
    // by name fail, with null or with an exception that names the clip.
    EXPECT_EQ(hero->frameCount(), 5);
    EXPECT_FALSE(resources().getInstanceOf("HERO"));
    EXPECT_THAT(thrownBy([] { CResourceManager::createClip("HERO"); }), HasSubstr("HERO"));
}

TEST_F(ResourceTest, APackCompletesDespiteAFailedFile)
{
    DrelSettings::current().DEBUG = true;
    noteEvents(resources(), {CResourceEvent::PACK_PROGRESS, CResourceEvent::PACK_COMPLETE,
                             CResourceEvent::QUEUE_COMPLETE});
    const std::string pack =
        resources().loadPack({server.host() + "/a.txt", server.host() + "/missing.txt?v=2"});
    frames();

    // The missing file counts as failed but does not hold up the pack, and two files yield a
    // single progress event.
    EXPECT_THAT(calls, ElementsAre("pack_progress", "pack_complete", "queue_complete"));
    EXPECT_EQ(resources().getPackStatus(pack)->filesFailedCount(), 1U);
    // The version is joined with "?" to a plain address and with "&" to one that already has a
    // query.
    EXPECT_THAT(sentNames("http"), ElementsAre(server.host() + "/a.txt?version=1",
                                               server.host() + "/missing.txt?v=2&version=1"));

    // The lookup needs the address as it was requested, with the version added.
    ASSERT_TRUE(resources().getIDFromURL(server.host() + "/a.txt?version=1"));
    resources().unloadPack(pack);
    EXPECT_FALSE(resources().getIDFromURL(server.host() + "/a.txt?version=1"));
}

TEST_F(ResourceTest, TheResourceListFindsAFileByAPieceOfItsId)
{
    noteEvents(CEventManager::getInstance(), {EventGame::INITIALISED});
    DrelSettings::current().URL_STATIC_BASE = "base/";
    // Both entries have the same id and the later one wins, so "old" never shows up.
    const XmlDocument list(R"(<data><resources><res id="resource.config.setting.xml" path="old"/>
        <res id="resource.config.setting.xml" path="setting.xml?1"/></resources></data>)");
    CConfigResources& config = CConfigResources::getInstance();
    config.parseConfig(list.root());

    EXPECT_THAT(calls, ElementsAre("initialised"));
    // A piece of the id is enough to find the file. The base is put in front unless the second
    // argument is true.
    EXPECT_EQ(config.getUrl("config.setting"), "base/setting.xml?1");
    EXPECT_EQ(config.getUrl("config.setting", true), "setting.xml?1");
    // The search minds upper and lower case: "Config" is no piece of the id, so the result is
    // empty and a line is logged.
    EXPECT_EQ(config.getUrl("Config"), "");
    EXPECT_THAT(takeLog(), ElementsAre("file not found : Config"));
}

TEST_F(ResourceTest, PictureClipsShareARequestAndOutliveEachOther)
{
    servePicture("/face.png", 40, 30);
    const auto first = picture("/face.png");
    const auto second = picture("/face.png");
    // Flipping before the picture has arrived is only remembered: the scale stays 1 now and
    // becomes -1 once the picture is there.
    second->flipX();
    EXPECT_EQ(second->scaleX(), 1);
    frames();

    EXPECT_THAT(calls, ElementsAre("loaded", "loaded"));
    EXPECT_EQ(server.received().size(), 1U);
    EXPECT_EQ(second->scaleX(), -1);

    first->dispose();
    EXPECT_EQ(first->childCount(), 0);
    EXPECT_EQ(second->width(), 40);
    // The manager holds no entry any more, so the second clip keeps its width of 40 without one.
    EXPECT_FALSE(resources().getIDFromURL(server.host() + "/face.png"));
}

TEST_F(ResourceTest, APictureClipStaysEmptyWhenItsPictureIsUnusable)
{
    // One side that is too long is enough for a refusal, although the picture is only one pixel
    // high. A text file and a missing file end the same way, with an error event and no child.
    servePicture("/wide.png", 8191, 1);
    for (const char* path : {"/wide.png", "/a.txt", "/missing.png"}) {
        const auto clip = picture(path);
        frames();
        EXPECT_THAT(takeCalls(), ElementsAre("error_load")) << path;
        EXPECT_EQ(clip->childCount(), 0) << path;
    }
    EXPECT_THAT(takeLog(), Contains("Error # Size bigger than max"));
}

TEST_F(ResourceTest, APictureThatArrivesAfterItsClipHasGoneDoesNothing)
{
    servePicture("/face.png", 4, 4);
    const auto disposed = picture("/face.png?1");
    disposed->dispose();
    // The returned reference is dropped at once, so this clip goes away without dispose() while
    // its load is still under way.
    turn([this] { picture("/face.png?2"); });
    frames(20);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ResourceTest, TheSecurityDomainOnlyCountsInsideAHostPage)
{
    // Sets the domain anew on each call, because it is used on both sides of restart(), and reads
    // the loader straight after load(), before any frame can answer it.
    const auto domainOfALoad = [this] {
        resources().securityDomain = "example";
        return resources().getLoader(load("/a.txt"))->loaderContext.securityDomain;
    };
    EXPECT_EQ(domainOfALoad(), "");
    EXPECT_THAT(takeLog(), ElementsAre("LOCAL VERSION for SecurityDomain"));

    restart();
    const FakePage page;
    EXPECT_EQ(domainOfALoad(), "example");
}

TEST_F(ResourceTest, APictureClipTakesWhatItGetsForAPictureWhateverTheAddress)
{
    // The movie is well formed and would load as a resource. A picture clip must refuse it all the
    // same and must not make its clip names known, while a picture with a query after its name is
    // accepted.
    server.serve("/face.movie", {R"(<movie><clip name="INTRUDER"/></movie>)"});
    servePicture("/face.png", 4, 4);
    const auto refused = picture("/face.movie");
    frames();
    const auto shown = picture("/face.png?token=a1gz7");
    frames();
    EXPECT_THAT(calls, ElementsAre("error_load", "loaded"));
    EXPECT_FALSE(resources().getInstanceOf("INTRUDER"));
}

} // namespace
} // namespace plumwick
