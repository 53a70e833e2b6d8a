#include "host/sdl/SdlAudio.h"

#include "runtime/io/PackedFiles.h"
#include "runtime/sound/Sound.h"
#include "support/AppTest.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace plumwick {
namespace {

class SdlAudioTest : public AppTest {
protected:
    SdlAudioTest()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& file :
             std::filesystem::directory_iterator(options.dataDirectory + "/resource/master/sounds")) {
            names.push_back(file.path().filename());
        }
    }

    static std::shared_ptr<const Sound> soundOf(const std::string& name)
    {
        return std::make_shared<Sound>(name, app().packedFiles().read("resource/master/sounds/" + name),
                                       name.starts_with("zic_"));
    }

    // A tune is started on the decoding thread, a little later.
    static bool comesToPlay(const Sound& tune)
    {
        for (int waited = 0; waited < 2000; ++waited) {
            if (Mix_PlayingMusic() != 0 &&
                std::abs(Mix_MusicDuration(nullptr) - tune.length() / 1000) < 0.01) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // A tune stopped while its start is under way on the decoding thread is halted there, a little later.
    static bool fallsSilent()
    {
        for (int waited = 0; waited < 2000 && Mix_PlayingMusic() != 0; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Mix_PlayingMusic() == 0;
    }

    // Its voice is stopped again.
    static bool plays(SdlAudio& audio, const std::shared_ptr<const Sound>& sound)
    {
        const AudioOutput::Voice voice = audio.start(sound, 0, 1);
        const bool plays = voice != 0 && (!sound->isStreamed() || comesToPlay(*sound));
        audio.stop(voice);
        return plays;
    }

    std::vector<std::string> names;
};

// Every sound is asked for while its readying is still to come, under way or done, in turns chosen to meet
// each: the last readied first, then the first, then the rest.
TEST_F(SdlAudioTest, EverySoundPlaysWhereverItsReadyingStands)
{
    SdlAudio audio;
    ASSERT_GT(names.size(), 40U);
    std::vector<std::shared_ptr<const Sound>> sounds;
    for (const std::string& name : names) {
        sounds.push_back(soundOf(name));
    }
    // How long asking takes is the benchmark's to say (SoundBenchmark.FirstUseOfASound).
    for (const auto& sound : sounds) {
        audio.prepare(sound);
    }

    EXPECT_TRUE(plays(audio, sounds.back())) << sounds.back()->name();
    EXPECT_TRUE(plays(audio, sounds.front())) << sounds.front()->name();
    for (const auto& sound : sounds) {
        EXPECT_TRUE(plays(audio, sound)) << sound->name();
    }
}

TEST_F(SdlAudioTest, ATuneStoppedBeforeItStartedIsNeverHeardAndOneLetGoOfStillPlays)
{
    SdlAudio audio;
    const auto tune = soundOf("zic_map_1.ogg");
    const auto other = soundOf("zic_map_2.ogg");
    audio.stop(audio.start(tune, 0, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    audio.prepare(tune);
    audio.prepare(other);
    audio.forget(*tune);
    audio.forget(*other);
    EXPECT_TRUE(plays(audio, tune));
    EXPECT_TRUE(fallsSilent());
    audio.prepare(other);
    EXPECT_TRUE(plays(audio, other));
}

} // namespace
} // namespace plumwick
