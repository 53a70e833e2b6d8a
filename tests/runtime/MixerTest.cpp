#include "runtime/sound/Mixer.h"

#include "runtime/io/PackedFiles.h"
#include "runtime/platform/AudioOutput.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "support/AppTest.h"

namespace plumwick {
namespace {

struct RecordingOutput : AudioOutput {
    Voice start(const std::shared_ptr<const Sound>& /*sound*/, double /*position*/,
                double /*volume*/) override
    {
        return ++started;
    }
    void stop(Voice voice) override { stopped += voice != 0 ? 1 : 0; }

    int started = 0;
    int stopped = 0;
};

using MixerTest = AppTest;

TEST_F(MixerTest, ATuneReportsItsPositionAndLoopsOnTheSameVoice)
{
    RecordingOutput output;
    Mixer mixer(output);
    const auto tune = std::make_shared<Sound>(
        "tune", app().packedFiles().read("resource/master/sounds/zic_map_1.ogg"), true);
    ASSERT_GT(tune->length(), 30000);

    const Ref<SoundChannel> first = mixer.play(tune, tune->length() - 1010);
    Ref<SoundChannel> second;
    first->listen(SoundChannel::COMPLETE, this, [&] { second = mixer.play(tune); });
    frames(30);
    EXPECT_NEAR(first->position(), tune->length() - 10, 0.01);
    EXPECT_FALSE(second);

    frames(3);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->position(), 90, 0.01);
    EXPECT_EQ(output.started, 1);
    EXPECT_EQ(output.stopped, 0);

    second->stop();
    frames(3);
    EXPECT_NEAR(second->position(), 90, 0.01);
    EXPECT_EQ(output.stopped, 1);
}

} // namespace
} // namespace plumwick
