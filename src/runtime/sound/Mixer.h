#pragma once

#include "runtime/core/Owned.h"

#include <memory>
#include <vector>

namespace plumwick {

class AudioOutput;
class Sound;
class SoundChannel;

// Plays sounds on channels. Positions and ends follow the host's clock, not the audio device, so the game
// behaves the same with no device at all.
class Mixer : public Owner {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;

    explicit Mixer(AudioOutput& output) : m_output(output) {}
    ~Mixer() override;

    // One pass from a position in milliseconds. Nothing when no channel is free.
    Ref<SoundChannel> play(const std::shared_ptr<const Sound>& sound, double position = 0, double volume = 1);

private:
    friend class SoundChannel;

    void complete(SoundChannel& channel);
    void release(SoundChannel& channel);

    AudioOutput& m_output;
    std::vector<Ref<SoundChannel>> m_channels;
    // The channel whose end is being announced, while its voice can still be taken over.
    SoundChannel* m_ending = nullptr;
};

} // namespace plumwick
