#include "host/sdl/SdlAudio.h"

#include "runtime/io/PackedFiles.h"
#include "runtime/sound/Sound.h"
#include "support/AppTest.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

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

    // Its voice is stopped again.
    static bool plays(SdlAudio& audio, const std::shared_ptr<const Sound>& sound)
    {
        const AudioOutput::Voice voice = audio.start(sound, 0, 1);
        audio.stop(voice);
        return voice != 0;
    }

    std::vector<std::string> names;
};

// Every sound is asked for while its readying is still to come, under way or done, in turns chosen to meet
// each: the last readied first, then the first, then the rest.
TEST_F(SdlAudioTest, PreparingReturnsAtOnceAndEverySoundPlaysWhereverItsReadyingStands)
{
    SdlAudio audio;
    ASSERT_GT(names.size(), 40U);
    std::vector<std::shared_ptr<const Sound>> sounds;
    for (const std::string& name : names) {
        sounds.push_back(soundOf(name));
    }
    const auto before = std::chrono::steady_clock::now();
    for (const auto& sound : sounds) {
        audio.prepare(sound);
    }
    // Reading them all at once takes over 100 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(20));

    EXPECT_TRUE(plays(audio, sounds.back())) << sounds.back()->name();
    EXPECT_TRUE(plays(audio, sounds.front())) << sounds.front()->name();
    for (const auto& sound : sounds) {
        EXPECT_TRUE(plays(audio, sound)) << sound->name();
    }
}

TEST_F(SdlAudioTest, ATuneThatWasLetGoOfStillPlays)
{
    SdlAudio audio;
    const auto tune = soundOf("zic_map_1.ogg");
    const auto other = soundOf("zic_map_2.ogg");
    audio.prepare(tune);
    audio.prepare(other);
    audio.forget(*tune);
    audio.forget(*other);
    EXPECT_TRUE(plays(audio, tune));
    audio.prepare(other);
    EXPECT_TRUE(plays(audio, other));
}

} // namespace
} // namespace plumwick
