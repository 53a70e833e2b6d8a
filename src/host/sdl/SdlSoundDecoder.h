#pragma once

#include "host/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace plumwick {

class Sound;

// Readies sounds for SDL_mixer on a thread of its own, so that the frame that first plays one need not wait:
// an effect is decoded whole, and a tune's stream is opened, which reads its headers. A sound that is asked
// for before it is ready is readied on the spot if its turn has not come, and waited for if it is under way.
//
// The thread also starts the tunes, before any readying that waits, since SDL_mixer makes a stream ready to
// decode when it first plays it, which took half a millisecond. So a tune is heard a little after it is asked
// for. The thread touches nothing but the sound in hand and what it makes of it; SDL_mixer must be open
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
    // Waits for the sound under way, and stops the tune.
    ~SdlSoundDecoder() = default;

    // Queued after those before it; nothing if it is held already.
    void add(const std::shared_ptr<const Sound>& sound);
    // What was readied for the sound, readied now if need be. It is held here no longer.
    Readied take(const std::shared_ptr<const Sound>& sound);
    // What is readied for the sound, or will be, is let go.
    void drop(const Sound& sound);

    // Plays a tune round and round from a position in seconds, once the thread has started it. One that
    // cannot be played is reported then.
    void startTune(const std::shared_ptr<const Sound>& tune, double seconds);
    // The tune that plays, or is about to.
    void stopTune();

    // On the calling thread.
    static Readied ready(const Sound& sound);
    static void reportUnplayable(const Sound& sound, std::string_view problem);

private:
    enum class State { QUEUED, UNDER_WAY, READY };

    struct Entry {
        std::shared_ptr<const Sound> sound;
        State state = State::QUEUED;
        // Let go while under way: thrown away once ready.
        bool dropped = false;
        Readied readied;
    };

    // One task of the thread: readying a sound, or starting a tune.
    struct Turn {
        std::shared_ptr<const Sound> sound;
        // For a tune to start, its position in seconds.
        std::optional<double> startAt;
    };

    // A tune with the recording that its stream reads.
    struct Playing {
        std::shared_ptr<const Sound> sound;
        Music music;
    };

    void work(const std::stop_token& stop);
    // Nothing once the thread is to stop.
    std::optional<Turn> next(const std::stop_token& stop);
    void finish(const Sound& sound, Readied& readied);
    void play(const Turn& turn);
    void unqueue(const Sound& sound);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<const Sound*> m_queue;
    std::map<const Sound*, Entry> m_entries;
    std::optional<Turn> m_tuneToStart;
    bool m_startingTune = false;
    // Stopped while it was being started: it is stopped once it has.
    bool m_startCancelled = false;
    Playing m_playing;
    // Last, so that it stops before the rest goes.
    std::jthread m_thread;
};

} // namespace plumwick
