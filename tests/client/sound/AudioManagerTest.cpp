/*
 * Tests the volumes of music and effects, and the stopping and fading of music. Each test loads
 * the sound movie, acts through the audio manager, then uses `playing` to look at the sound object
 * itself, where null means that the sound is not in the list.
 */
#include "client/sound/CAudioManagerClient.h"
#include "client/sound/CSoundManagerClient.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/sound/SoundChannel.h"
#include "support/PlayerTest.h"

namespace plumwick {

namespace {

using Audio = CAudioManagerClient;

class AudioManagerTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CResourceManager::getInstance().load(CConfigResources::getInstance().getUrl("sound.movie"));
        // Sounds are created from this movie, so no test may begin before its definitions can be
        // found.
        ASSERT_TRUE(
            waitUntil([] { return CResourceManager::getInstance().getDefinition("zic_game_1") != nullptr; }));
    }

    static const CSoundObject* playing(std::string_view id)
    {
        const auto found = CSoundManagerClient::getInstance().getSoundFromList(id);
        return found ? found->soundObject : nullptr;
    }
};

TEST_F(AudioManagerTest, MutedMusicPlaysOnAndIsHeardAtOnceWhenSwitchedOn)
{
    Settings::current().MUSIC_MUTE = 1;
    Audio::applySettings();
    Audio::playMusic("zic_game_1", 0.8);
    Audio::playButtonClick();
    // Muted music still has a channel, at volume 0, which is why it can be heard without starting
    // again.
    EXPECT_EQ(playing("zic_game_1")->channel->volume(), 0);
    EXPECT_EQ(playing("gui_click_1")->channel->volume(), 1);

    Settings::current().MUSIC_MUTE = 0;
    Settings::current().SOUND_MUTE = 1;
    Audio::applySettings();
    // The 0.8 asked for is multiplied by the music's general volume of 0.8.
    EXPECT_DOUBLE_EQ(playing("zic_game_1")->channel->volume(), 0.64);
    EXPECT_EQ(playing("gui_click_1")->channel->volume(), 0);
}

TEST_F(AudioManagerTest, StoppingMusicThatIsNotPlayingLeavesTheEffectsAlone)
{
    Audio::playPopupOpen();
    Audio::stopMusic();
    Audio::stopJingle();
    EXPECT_NE(playing("sfx_ig_popup_open"), nullptr);
}

TEST_F(AudioManagerTest, AFadeEndsWithTheMusicStoppedAndItsVolumeBack)
{
    Audio::playMusic("zic_map_1");
    Audio::stopMusicWithFade(20);
    frames(10);
    // Halfway through the 20 frames, the volume is about half of 0.8.
    EXPECT_NEAR(Audio::volMusic(), 0.4, 0.1);
    frames(15);
    EXPECT_EQ(playing("zic_map_1"), nullptr);
    // The general volume is restored after the fade, or the next music would start silent.
    EXPECT_EQ(Audio::volMusic(), 0.8);
}

} // namespace

} // namespace plumwick
