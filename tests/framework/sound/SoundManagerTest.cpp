/*
 * Plays sounds from a loaded movie and from addresses, and reads the outcome from the manager's
 * list, the channels and the records that sent("sound") returns. The movie is loaded before each
 * test, as the library sounds come from it. Stopping and pausing take a sound id or, with a flag,
 * a group name, while volume is set by group.
 */
#include "../FrameworkTest.h"
#include "framework/resources/CResourceManager.h"
#include "framework/sound/CSoundManager.h"
#include "runtime/movie/Movie.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "support/TestServer.h"

namespace plumwick {
namespace {

constexpr std::string_view CLICK = "gui_click_1";
constexpr std::string_view TUNE = "zic_map_1";

class SoundManagerTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        CResourceManager::getInstance().load("resource/master/resource/sound/sound.movie");
        frames();
    }

    static CSoundManager& sounds() { return CSoundManager::getInstance(); }
    static bool holds(std::string_view id) { return sounds().getSoundFromList(id).has_value(); }
    static Ref<SoundChannel> channelOf(std::string_view id)
    {
        // value() throws if the id is not in the list. The channel can be empty for a listed sound
        // that has not started yet.
        return sounds().getSoundFromList(id).value().soundObject->channel;
    }
};

TEST_F(SoundManagerTest, PlaysTheNumberOfPassesAskedForOrEndlessly)
{
    const std::string counted = sounds().playFromLibrary(CLICK, 3).value();
    // A counted sound leaves the list by itself after its last pass, which is what the wait looks
    // for.
    ASSERT_TRUE(waitUntil([&] { return !holds(counted); }));
    EXPECT_EQ(sent("sound").size(), 3U);

    // A negative count plays without end.
    const std::string endless = sounds().playFromLibrary(CLICK, -2).value();
    frames(300);
    EXPECT_TRUE(channelOf(endless)->isPlaying());

    takeLog();
    EXPECT_FALSE(sounds().playFromLibrary("unknown"));
    EXPECT_THAT(takeLog(), ElementsAre("Error # Sound cannot find name : unknown"));
}

TEST_F(SoundManagerTest, APausedSoundResumesWhereItWasAtTheVolumeSetMeanwhile)
{
    sounds().playFromLibrary(TUNE, 1, 0.5, "music", "tune");
    frames(36);
    // Without an id the toggle reaches every sound; below, the id resumes just this one. The
    // position stays at 1200 ms, which is 36 frames at 30 a second, as the 60 paused frames do not
    // count. The volume is the sound's own 0.5 times the group's 0.8, so 0.4.
    sounds().togglePause();
    frames(60);
    sounds().setVolume(0.8, "music");
    // Setting the volume of an unknown group does not create it: asking for it still gives -1.
    sounds().setVolume(0, "unknown");
    sounds().togglePause("tune");

    EXPECT_TRUE(channelOf("tune")->isPlaying());
    EXPECT_NEAR(channelOf("tune")->position(), 1200, 1);
    EXPECT_DOUBLE_EQ(channelOf("tune")->volume(), 0.4);
    EXPECT_EQ(sounds().getGroupVolume("unknown"), -1);
}

TEST_F(SoundManagerTest, AnIdReachesItsFirstSoundButAGroupReachesAllOfItsOwn)
{
    for (const char* group : {"a", "b", "b"}) {
        sounds().playFromLibrary(TUNE, 1, 1, group, "same");
    }
    // An empty id matches nothing. With the flag, "b" is a group, so its two sounds pause and the
    // first "same", from group "a", plays on.
    sounds().stop("");
    sounds().togglePause("b", true);
    EXPECT_TRUE(channelOf("same")->isPlaying());

    // Removes the playing sound from "a", so the id now finds a paused one from "b". The next stop
    // removes that one and finds the other, which the group stop then takes away.
    sounds().stop("same");
    EXPECT_FALSE(channelOf("same")->isPlaying());
    sounds().stop("same");
    EXPECT_FALSE(channelOf("same")->isPlaying());
    sounds().stop("b", true);
    EXPECT_FALSE(holds("same"));
}

TEST_F(SoundManagerTest, ASoundFromAnAddressStartsWhenItHasComeUnlessItIsPausedOrBroken)
{
    TestServer server;
    // Serves the bytes of a library sound, so that the file is a real recording.
    server.serve("/tune.ogg", {CResourceManager::getInstance().getDefinition(CLICK)->sound(CLICK)->bytes()});
    server.serve("/broken.ogg", {"no recording"});
    const std::string playing = sounds().playFromURL(server.host() + "/tune.ogg", 0);
    const std::string paused = sounds().playFromURL(server.host() + "/tune.ogg", 0);
    const std::string broken = sounds().playFromURL(server.host() + "/broken.ogg");
    sounds().stop(sounds().playFromURL(server.host() + "/tune.ogg"));
    // Pausing before the file has come keeps the sound listed but without a channel; the second
    // toggle starts it.
    sounds().togglePause(paused);
    frames();

    EXPECT_TRUE(channelOf(playing));
    EXPECT_FALSE(channelOf(paused));
    EXPECT_FALSE(holds(broken));
    sounds().togglePause(paused);
    EXPECT_TRUE(channelOf(paused));
}

TEST_F(SoundManagerTest, ASoundAskedForInTheBackgroundWaitsForTheToggle)
{
    app().setActive(false);
    // In the background the sound gets an id and a place in the list, but nothing is played until
    // the toggle.
    const std::string id = sounds().playFromLibrary(TUNE).value();
    EXPECT_THAT(sent("sound"), IsEmpty());
    app().setActive(true);
    sounds().togglePause();
    EXPECT_THAT(sentNames("sound"), ElementsAre(TUNE));

    const Sound* sound = &channelOf(id)->sound();
    EXPECT_TRUE(sounds().getSoundFromList(CSoundManager::SEARCH_BY_SOUND, sound));
    // The same pointer finds nothing when channels are searched, so the kind of search decides
    // what it is compared with.
    EXPECT_FALSE(sounds().getSoundFromList(CSoundManager::SEARCH_BY_CHANNEL, sound));
}

} // namespace
} // namespace plumwick
