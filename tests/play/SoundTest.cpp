/*
 * Checks that the game readies each sound ahead of playing it. TimedOutput stands in for the audio
 * output and notes when a sound is prepared, forgotten or started; a start without an earlier
 * preparation puts its name in a list that must be empty after two won levels.
 */
#include "runtime/sound/Sound.h"

#include "runtime/Application.h"
#include "runtime/platform/AudioOutput.h"
#include "support/CampaignPlayer.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace plumwick {
namespace {

using ::testing::IsEmpty;

// When each sound was readied, let go of and started, by the clock of the game.
struct TimedOutput : AudioOutput {
    void prepare(const std::shared_ptr<const Sound>& sound) override
    {
        readySince[sound->name()] = app().milliseconds();
    }
    void forget(const Sound& sound) override { readySince.erase(sound.name()); }
    Voice start(const std::shared_ptr<const Sound>& sound, double /*position*/, double /*volume*/) override
    {
        const auto ready = readySince.find(sound->name());
        // Being readied at the same clock time is too late: prepared and started at 1000 counts as
        // unready, started at 1016 does not.
        if (ready == readySince.end() || ready->second >= app().milliseconds()) {
            unready.insert(sound->name());
        }
        if (sound->isStreamed()) {
            // A tune is readied again for each start.
            readySince.erase(sound->name());
        }
        started.insert(sound->name());
        // The set already holds this sound, so the number is at least 1. Starting a known name
        // again does not raise it.
        return static_cast<Voice>(started.size());
    }

    std::map<std::string, double> readySince;
    std::set<std::string> started;
    std::set<std::string> unready;
};

class SoundTest : public GameTest {
protected:
    SoundTest() { audio = &output; }

    TimedOutput output;
};

TEST_F(SoundTest, EverySoundIsReadiedInAFrameBeforeItPlays)
{
    launch();
    const CampaignPlayer player{game};
    player.winNextLevel();
    player.winNextLevel();

    EXPECT_THAT(output.unready, IsEmpty());
    // Without this, a game that played nothing would pass.
    for (const char* name : {"zic_map_1", "zic_game_1", "zic_game_2", "jgl_ig_win_2", "sfx_ig_pair_ok"}) {
        EXPECT_TRUE(output.started.contains(name)) << name;
    }
}

} // namespace
} // namespace plumwick
