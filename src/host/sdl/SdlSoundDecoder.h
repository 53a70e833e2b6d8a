#pragma once

#include "host/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace plumwick {

class Sound;

// Readies sounds for SDL_mixer on a thread of its own, so that the frame that first plays one need not wait:
// an effect is decoded whole, and a tune's stream is opened, which reads its headers. A sound that is asked
// for before it is ready is readied on the spot if its turn has not come, and waited for if it is under way.
// The thread touches nothing but the sound in hand and what it makes of it; SDL_mixer must be open
// meanwhile.
class SdlSoundDecoder {
public:
    using Chunk = SdlPointer<Mix_Chunk, Mix_FreeChunk>;
    using Music = SdlPointer<Mix_Music, Mix_FreeMusic>;

    // An effect's samples or a tune's stream, as the sound is. Neither, and why, when it cannot be read.
    struct Readied {
        Chunk effect;
        Music tune;
        std::string problem;
    };

    SdlSoundDecoder();
    SdlSoundDecoder(const SdlSoundDecoder&) = delete;
    SdlSoundDecoder& operator=(const SdlSoundDecoder&) = delete;
    // Waits for the sound under way.
    ~SdlSoundDecoder() = default;

    // Queued after those before it; nothing if it is held already.
    void add(const std::shared_ptr<const Sound>& sound);
    // What was readied for the sound, readied now if need be. It is held here no longer.
    Readied take(const std::shared_ptr<const Sound>& sound);
    // What is readied for the sound, or will be, is let go.
    void drop(const Sound& sound);

    // On the calling thread.
    static Readied ready(const Sound& sound);

private:
    enum class State { QUEUED, UNDER_WAY, READY };

    struct Entry {
        std::shared_ptr<const Sound> sound;
        State state = State::QUEUED;
        // Let go while under way: thrown away once ready.
        bool dropped = false;
        Readied readied;
    };

    void work(const std::stop_token& stop);
    void unqueue(const Sound& sound);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<const Sound*> m_queue;
    std::map<const Sound*, Entry> m_entries;
    // Last, so that it stops before the rest goes.
    std::jthread m_thread;
};

} // namespace plumwick
