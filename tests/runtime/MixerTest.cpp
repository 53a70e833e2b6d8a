/*
 * Checks the mixer against an output that makes no sound and only counts or lists the calls it
 * gets. The sounds are real packed files, since positions and the end of a tune depend on their
 * length. Time passes only through frames(), so positions can be worked out exactly. One test
 * follows a tune from its end into its next start, the other follows which tunes are held ready.
 */
#include "runtime/sound/Mixer.h"

#include "runtime/io/PackedFiles.h"
#include "runtime/platform/AudioOutput.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "support/AppTest.h"

namespace plumwick {
namespace {

struct RecordingOutput : AudioOutput {
    void prepare(const std::shared_ptr<const Sound>& sound) override { prepared.push_back(sound->name()); }
    void forget(const Sound& sound) override { forgotten.push_back(sound.name()); }
    Voice start(const std::shared_ptr<const Sound>& /*sound*/, double /*position*/,
                double /*volume*/) override
    {
        // Voices are numbered from 1, which leaves 0 to mean no voice; stop() does not count that
        // one.
        return ++started;
    }
    void stop(Voice voice) override { stopped += voice != 0 ? 1 : 0; }

    std::vector<std::string> prepared;
    std::vector<std::string> forgotten;
    int started = 0;
    int stopped = 0;
};

using MixerTest = AppTest;
using Names = std::vector<std::string>;

std::shared_ptr<const Sound> soundOf(const std::string& file, const std::string& name)
{
    // The name is separate from the file, so one file can serve as several tunes that the lists
    // tell apart.
    return std::make_shared<Sound>(name, app().packedFiles().read("resource/master/sounds/" + file + ".ogg"),
                                   file.starts_with("zic_"));
}

TEST_F(MixerTest, ATuneReportsItsPositionAndLoopsOnTheSameVoice)
{
    RecordingOutput output;
    Mixer mixer(output);
    const auto tune = std::make_shared<Sound>(
        "tune", app().packedFiles().read("resource/master/sounds/zic_map_1.ogg"), true);
    ASSERT_GT(tune->length(), 30000);

    // Thirty frames play 1000 of the last 1010, which leaves 10. The next three play 100: 10 end
    // the first tune and 90 belong to the second.
    const Ref<SoundChannel> first = mixer.play(tune, tune->length() - 1010);
    Ref<SoundChannel> second;
    first->listen(SoundChannel::COMPLETE, this, [&] { second = mixer.play(tune); });
    frames(30);
    EXPECT_NEAR(first->position(), tune->length() - 10, 0.01);
    EXPECT_FALSE(second);

    frames(3);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->position(), 90, 0.01);
    // Playing the tune again from its COMPLETE listener takes over the running voice, so the
    // output sees neither a stop nor a second start.
    EXPECT_EQ(output.started, 1);
    EXPECT_EQ(output.stopped, 0);

    second->stop();
    frames(3);
    EXPECT_NEAR(second->position(), 90, 0.01);
    EXPECT_EQ(output.stopped, 1);
}

TEST_F(MixerTest, KeepsTheLastTwoTunesPreparedUntilTheyPlay)
{
    RecordingOutput output;
    auto mixer = std::make_unique<Mixer>(output);
    const auto effect = soundOf("gui_click_1", "click");
    std::vector<std::shared_ptr<const Sound>> tunes;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        tunes.push_back(soundOf("zic_map_1", name));
    }

    mixer->prepare(effect);
    mixer->prepare(tunes[0]);
    mixer->prepare(tunes[1]);
    // Preparing a tune that is already held does not reach the output again.
    mixer->prepare(tunes[0]);
    EXPECT_EQ(output.prepared, (Names{"click", "a", "b"}));
    EXPECT_TRUE(output.forgotten.empty());

    // A tune that has started is no longer held ready, and one that is playing needs no readying.
    mixer->play(tunes[0]);
    mixer->prepare(tunes[0]);
    mixer->prepare(tunes[2]);
    // Held are b and c by now, so d pushes out b, the oldest.
    mixer->prepare(tunes[3]);
    EXPECT_EQ(output.prepared, (Names{"click", "a", "b", "c", "d"}));
    EXPECT_EQ(output.forgotten, (Names{"b"}));

    mixer->prepare(nullptr);
    mixer->prepare(tunes[4]);
    EXPECT_EQ(output.forgotten, (Names{"b", "c"}));
    mixer.reset();
    // Destroying the mixer gives up the two tunes still held. The effect is never forgotten, as it
    // does not count among the tunes.
    EXPECT_EQ(output.forgotten, (Names{"b", "c", "d", "e"}));
}

} // namespace
} // namespace plumwick
