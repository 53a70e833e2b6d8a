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
//
// A sound that is prepared before it first plays starts without delay. An effect stays ready once it is;
// a tune is held ready until it plays, or until two other tunes have been prepared after it.
class Mixer : public Owner {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;
    static constexpr std::size_t READY_TUNES = 2;

    explicit Mixer(AudioOutput& output) : m_output(output) {}
    ~Mixer() override;

    // Nothing for a tune that is playing.
    void prepare(const std::shared_ptr<const Sound>& sound);
    // One pass from a position in milliseconds. Nothing when no channel is free.
    Ref<SoundChannel> play(const std::shared_ptr<const Sound>& sound, double position = 0, double volume = 1);

private:
    friend class SoundChannel;

    bool isPlaying(const Sound& sound) const;
    void complete(SoundChannel& channel);
    void release(SoundChannel& channel);

    AudioOutput& m_output;
    std::vector<Ref<SoundChannel>> m_channels;
    // Prepared and not yet played, the oldest first.
    std::vector<std::shared_ptr<const Sound>> m_readyTunes;
    // The channel whose end is being announced, while its voice can still be taken over.
    SoundChannel* m_ending = nullptr;
};

} // namespace plumwick
