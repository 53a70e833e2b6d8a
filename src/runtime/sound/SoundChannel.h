#pragma once

#include "runtime/events/EventDispatcher.h"

#include <memory>

namespace plumwick {

class Mixer;
class Sound;

// One pass of a sound. The mixer keeps it playing whether or not anybody holds it.
class SoundChannel : public EventDispatcher {
public:
    // Sent at the end of the pass, but not after `stop`. A tune that is played again from its start by a
    // listener of this event goes on without a gap.
    static constexpr std::string_view COMPLETE = "sound_complete";

    SoundChannel(Mixer& mixer, std::shared_ptr<const Sound> sound, double position, double volume);

    const Sound& sound() const { return *m_sound; }
    bool isPlaying() const { return m_playing; }
    // In milliseconds; where it stopped, once it has.
    double position() const;
    // From 0 to 1.
    double volume() const { return m_volume; }
    void setVolume(double volume);
    void stop();

private:
    friend class Mixer;

    Mixer& m_mixer;
    std::shared_ptr<const Sound> m_sound;
    // The clock's time at which position 0 played, or would have.
    double m_origin;
    double m_stoppedAt = 0;
    double m_volume;
    int m_voice = 0;
    bool m_playing = true;
};

} // namespace plumwick
