/*
 * Plays effects on mixer channels and a single tune as the mixer's music, telling them apart by
 * voice numbers that count up from 1. `start` sends a streamed sound to the decoder and cuts an
 * effect from its decoded samples, which stay in `m_effects`. Voice 0 stands for nothing playing,
 * so when the device did not open, later calls do nothing and need no error handling from the
 * caller.
 */
#include "host/sdl/SdlAudio.h"

#include "runtime/core/Report.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plumwick {
namespace {

constexpr int SAMPLE_RATE = 44100;
// Two channels of 16 bits each, matching the format the device is opened with.
constexpr int BYTES_PER_SAMPLE = 4;
constexpr int BUFFER_SAMPLES = 1024;

int mixerVolume(double volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

SdlAudio::SdlAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportProblem(std::string("playing without sound: ") + SDL_GetError());
        return;
    }
    // The Ogg decoder is loaded and opened here, rather than by the first sound, which may be read on the
    // decoding thread.
    Mix_Init(MIX_INIT_OGG);
    m_isOpen = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (!m_isOpen) {
        reportProblem(std::string("playing without sound: ") + SDL_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Sized by what the mixer really allocated, so that an index from `Mix_GroupAvailable` fits
    // the vector.
    m_channels.resize(Mix_AllocateChannels(Mixer::MAX_CHANNELS));
    m_decoder.emplace();
}

SdlAudio::~SdlAudio()
{
    if (m_isOpen) {
        // The decoder goes first, while the mixer it works with is still open. Channels are halted
        // before their chunks are freed, and the remainders go before `m_effects`, whose samples
        // they point into.
        m_decoder.reset();
        Mix_HaltChannel(-1);
        m_channels.clear();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::prepare(const std::shared_ptr<const Sound>& sound)
{
    if (m_isOpen && sound != m_tune && !m_effects.contains(sound)) {
        m_decoder->add(sound);
    }
}

void SdlAudio::forget(const Sound& sound)
{
    if (m_isOpen) {
        m_decoder->drop(sound);
    }
}

AudioOutput::Voice SdlAudio::start(const std::shared_ptr<const Sound>& sound, double position, double volume)
{
    if (!m_isOpen) {
        return 0;
    }
    return sound->isStreamed() ? startTune(sound, position, volume) : startEffect(sound, position, volume);
}

AudioOutput::Voice SdlAudio::startTune(const std::shared_ptr<const Sound>& sound, double position,
                                       double volume)
{
    stop(m_tuneVoice);
    m_tune = sound;
    // Set before the start, so that the tune does not begin at the volume of the one before.
    Mix_VolumeMusic(mixerVolume(volume));
    m_decoder->startTune(sound, position / 1000);
    m_tuneVoice = ++m_lastVoice;
    return m_tuneVoice;
}

AudioOutput::Voice SdlAudio::startEffect(const std::shared_ptr<const Sound>& sound, double position,
                                         double volume)
{
    const Mix_Chunk* whole = decoded(sound);
    const int index = Mix_GroupAvailable(-1);
    // Cut to whole samples before the multiplication, so that playback never starts in the middle
    // of one: 10.5 ms is 463.05 samples, hence 463, or 1852 bytes.
    const auto skipped = static_cast<Uint32>(position / 1000 * SAMPLE_RATE) * BYTES_PER_SAMPLE;
    if (whole == nullptr || index < 0 || skipped >= whole->alen) {
        return 0;
    }
    Channel& channel = m_channels[index];
    // The remainder points into the samples of `whole` without copying them, so an entry of
    // `m_effects` must not be removed while a channel may play it.
    channel = {++m_lastVoice, Chunk(Mix_QuickLoad_RAW(whole->abuf + skipped, whole->alen - skipped))};
    Mix_Volume(index, mixerVolume(volume));
    Mix_PlayChannel(index, channel.remainder.get(), 0);
    return channel.voice;
}

Mix_Chunk* SdlAudio::decoded(const std::shared_ptr<const Sound>& sound)
{
    // An effect that cannot be decoded keeps its empty entry, so it is reported once and not tried
    // again.
    const auto [entry, isNew] = m_effects.try_emplace(sound);
    if (isNew) {
        SdlSoundDecoder::Readied readied = m_decoder->take(sound);
        entry->second = std::move(readied.effect);
        if (!entry->second) {
            SdlSoundDecoder::reportUnplayable(*sound, readied.problem);
        }
    }
    return entry->second.get();
}

int SdlAudio::channelOf(Voice voice) const
{
    const auto found = std::ranges::find(m_channels, voice, &Channel::voice);
    // Channels not used yet carry voice 0, which would otherwise match. A voice whose channel has
    // been taken over by a newer one is no longer found.
    return voice == 0 || found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
}

void SdlAudio::setVolume(Voice voice, double volume)
{
    if (voice != 0 && voice == m_tuneVoice) {
        Mix_VolumeMusic(mixerVolume(volume));
    } else if (const int index = channelOf(voice); index >= 0) {
        Mix_Volume(index, mixerVolume(volume));
    }
}

void SdlAudio::stop(Voice voice)
{
    if (voice != 0 && voice == m_tuneVoice) {
        m_decoder->stopTune();
        m_tune.reset();
        m_tuneVoice = 0;
    } else if (const int index = channelOf(voice); index >= 0) {
        Mix_HaltChannel(index);
    }
}

} // namespace plumwick
