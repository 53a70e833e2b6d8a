/*
 * Keeps the position of a pass as a clock time of origin, so a playing channel needs no regular
 * updates.
 */
#include "runtime/sound/SoundChannel.h"

#include "runtime/Application.h"
#include "runtime/platform/AudioOutput.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"

#include <algorithm>

namespace plumwick {

// Starting at position 2000 when the clock reads 5000 puts the origin at 3000, so at 6000 the
// position is 3000.
SoundChannel::SoundChannel(Mixer& mixer, std::shared_ptr<const Sound> sound, double position, double volume)
    : m_mixer(mixer),
      m_sound(std::move(sound)),
      m_origin(app().milliseconds() - position),
      m_volume(std::clamp(volume, 0.0, 1.0))
{}

double SoundChannel::position() const
{
    return m_playing ? std::clamp(app().milliseconds() - m_origin, 0.0, m_sound->length()) : m_stoppedAt;
}

void SoundChannel::setVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    m_mixer.m_output.setVolume(m_voice, m_volume);
}

void SoundChannel::stop()
{
    if (m_playing) {
        // Read while still playing, since afterwards position() returns m_stoppedAt itself.
        m_stoppedAt = position();
        m_playing = false;
        m_mixer.release(*this);
    }
}

} // namespace plumwick
