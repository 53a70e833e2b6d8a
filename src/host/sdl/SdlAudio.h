#pragma once

#include "host/sdl/Sdl.h"
#include "runtime/platform/AudioOutput.h"

#include <SDL_mixer.h>

#include <map>
#include <vector>

namespace plumwick {

// Sound through SDL_mixer: effects on its channels, and one tune at a time as its music. Without an audio
// device it stays silent.
class SdlAudio : public AudioOutput {
public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    Voice start(const std::shared_ptr<const Sound>& sound, double position, double volume) override;
    void setVolume(Voice voice, double volume) override;
    void stop(Voice voice) override;

private:
    using Chunk = SdlPointer<Mix_Chunk, Mix_FreeChunk>;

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
    Voice m_lastVoice = 0;
    std::map<std::shared_ptr<const Sound>, Chunk> m_effects;
    std::vector<Channel> m_channels;
    std::shared_ptr<const Sound> m_tune;
    SdlPointer<Mix_Music, Mix_FreeMusic> m_music;
    Voice m_tuneVoice = 0;
};

} // namespace plumwick
