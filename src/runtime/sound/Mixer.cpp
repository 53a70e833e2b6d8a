/*
 * Starts sounds on the audio output and times their end by the application's clock. play() sets a
 * timer that leads to complete(), which tells the channel's listeners and then releases it. During
 * that dispatch m_ending lets a streamed sound start again on the same voice. Streamed sounds
 * prepared ahead wait in m_readyTunes, where the oldest makes way for a new one.
 */
#include "runtime/sound/Mixer.h"

#include "runtime/Application.h"
#include "runtime/Outbox.h"
#include "runtime/io/Json.h"
#include "runtime/platform/AudioOutput.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/time/Timers.h"

#include <algorithm>
#include <utility>

namespace plumwick {

Mixer::~Mixer()
{
    for (const auto& channel : m_channels) {
        m_output.stop(channel->m_voice);
    }
    for (const auto& tune : m_readyTunes) {
        m_output.forget(*tune);
    }
}

void Mixer::prepare(const std::shared_ptr<const Sound>& sound)
{
    if (!sound || isPlaying(*sound) || std::ranges::find(m_readyTunes, sound) != m_readyTunes.end()) {
        return;
    }
    m_output.prepare(sound);
    if (sound->isStreamed()) {
        m_readyTunes.push_back(sound);
    }
    if (m_readyTunes.size() > READY_TUNES) {
        m_output.forget(*m_readyTunes.front());
        m_readyTunes.erase(m_readyTunes.begin());
    }
}

bool Mixer::isPlaying(const Sound& sound) const
{
    return std::ranges::any_of(
        m_channels, [&](const auto& channel) { return channel->isPlaying() && &channel->sound() == &sound; });
}

Ref<SoundChannel> Mixer::play(const std::shared_ptr<const Sound>& sound, double position, double volume)
{
    if (!sound ||
        std::ranges::count_if(m_channels, &SoundChannel::isPlaying) >= std::ptrdiff_t{MAX_CHANNELS}) {
        return nullptr;
    }
    position = std::clamp(position, 0.0, sound->length());
    // Once played, a tune no longer counts as ready, so prepare() won't make the output forget it.
    std::erase(m_readyTunes, sound);
    auto channel = makeRef<SoundChannel>(*this, sound, position, volume);
    // Only a replay from the start during the COMPLETE dispatch qualifies. The new origin follows
    // from the old one, so timer delays don't add up: origin 1000 and length 5000 give 6000 even
    // if the timer fired at 6012, and the next end is then due in 4988.
    if (m_ending != nullptr && m_ending->m_sound == sound && sound->isStreamed() && position == 0) {
        // The voice is already on its way round again.
        channel->m_origin = m_ending->m_origin + sound->length();
        channel->m_voice = std::exchange(m_ending->m_voice, 0);
        channel->setVolume(volume);
        m_ending = nullptr;
    } else {
        channel->m_voice = m_output.start(sound, position, channel->volume());
    }
    m_channels.push_back(channel);
    app().timers().after(channel->m_origin + sound->length() - app().milliseconds(),
                         {channel.get(), [this, &ending = *channel] { complete(ending); }});
    app().outbox().record("sound", sound->name(), {{"volume", channel->volume()}, {"position", position}});
    return channel;
}

void Mixer::complete(SoundChannel& channel)
{
    // The timer may find a channel that is no longer playing, which must not report completion.
    if (!channel.m_playing) {
        return;
    }
    channel.m_playing = false;
    channel.m_stoppedAt = channel.sound().length();
    m_ending = &channel;
    channel.dispatch(SoundChannel::COMPLETE);
    m_ending = nullptr;
    if (!channel.sound().isStreamed()) {
        // The device lags the clock a little: an effect is left to ring out.
        channel.m_voice = 0;
    }
    // If a replay has taken the voice over, it is 0 here, so the tune isn't stopped.
    release(channel);
}

void Mixer::release(SoundChannel& channel)
{
    m_output.stop(std::exchange(channel.m_voice, 0));
    std::erase_if(m_channels, [&](const auto& each) { return each.get() == &channel; });
}

} // namespace plumwick
