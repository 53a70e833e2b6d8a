#pragma once

#include "host/sdl/Sdl.h"
#include "host/sdl/SdlSoundDecoder.h"
#include "runtime/platform/AudioOutput.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <vector>

namespace plumwick {

// Sound through SDL_mixer: effects on its channels, and one tune at a time as its music. Without an audio
// device it stays silent. An effect is decoded once and kept; a tune is decoded while it plays. What is
// prepared is readied on a thread of its own, which also starts the tunes.
class SdlAudio : public AudioOutput {
public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void prepare(const std::shared_ptr<const Sound>& sound) override;
    void forget(const Sound& sound) override;
    Voice start(const std::shared_ptr<const Sound>& sound, double position, double volume) override;
    void setVolume(Voice voice, double volume) override;
    void stop(Voice voice) override;

private:
    using Chunk = SdlSoundDecoder::Chunk;

    struct Channel {
        Voice voice = 0;
        // The part of a decoded effect that is left to play.
        Chunk remainder;
    };

    Voice startTune(const std::shared_ptr<const Sound>& sound, double position, double volume);
    Voice startEffect(const std::shared_ptr<const Sound>& sound, double position, double volume);
    Mix_Chunk* decoded(const std::shared_ptr<const Sound>& sound);
    int channelOf(Voice voice) const;

    bool m_isOpen = false;
    // While the device is open.
    std::optional<SdlSoundDecoder> m_decoder;
    Voice m_lastVoice = 0;
    std::map<std::shared_ptr<const Sound>, Chunk> m_effects;
    std::vector<Channel> m_channels;
    std::shared_ptr<const Sound> m_tune;
    Voice m_tuneVoice = 0;
};

} // namespace plumwick
