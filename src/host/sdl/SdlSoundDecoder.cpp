/*
 * Readies sounds and starts tunes on one worker thread, which shares a map of entries and a queue
 * of pointers with its callers under one mutex. `add` makes and queues an entry, the worker brings
 * it from queued through under way to ready, and `take` or `drop` removes it. The worker decodes
 * and starts tunes without holding the lock, so that callers are not held up meanwhile. Both sides
 * wait on the same condition variable, each with its own test.
 */
#include "host/sdl/SdlSoundDecoder.h"

#include "runtime/core/Report.h"
#include "runtime/sound/Sound.h"

#include <algorithm>
#include <utility>

namespace plumwick {

SdlSoundDecoder::SdlSoundDecoder() : m_thread([this](const std::stop_token& stop) { work(stop); }) {}

void SdlSoundDecoder::add(const std::shared_ptr<const Sound>& sound)
{
    const std::scoped_lock lock(m_mutex);
    const auto [entry, isNew] = m_entries.try_emplace(sound.get(), Entry{.sound = sound});
    // A sound dropped while under way and then added again keeps its entry, and what is being
    // decoded serves after all.
    entry->second.dropped = false;
    if (isNew) {
        m_queue.push_back(sound.get());
        m_changed.notify_all();
    }
}

SdlSoundDecoder::Readied SdlSoundDecoder::take(const std::shared_ptr<const Sound>& sound)
{
    std::unique_lock lock(m_mutex);
    const auto found = m_entries.find(sound.get());
    // Doing it here spares the wait for the sounds queued before it. Taking it out of the queue
    // first keeps the worker from readying it as well. The worker itself comes here from `play`,
    // and cannot end up waiting for itself below, since it finishes each sound before its next
    // turn.
    if (found == m_entries.end() || found->second.state == State::QUEUED) {
        unqueue(*sound);
        lock.unlock();
        return ready(*sound);
    }
    Entry& entry = found->second;
    // Otherwise `finish` would erase the entry that is waited on here.
    entry.dropped = false;
    m_changed.wait(lock, [&entry] { return entry.state == State::READY; });
    Readied readied = std::move(entry.readied);
    m_entries.erase(found);
    return readied;
}

void SdlSoundDecoder::drop(const Sound& sound)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_entries.find(&sound);
    if (found == m_entries.end()) {
        return;
    }
    // The worker comes back to this entry in `finish`, so it must stay until then. In the other
    // states it can go at once.
    if (found->second.state == State::UNDER_WAY) {
        found->second.dropped = true;
    } else {
        unqueue(sound);
    }
}

// Under the lock.
void SdlSoundDecoder::unqueue(const Sound& sound)
{
    std::erase(m_queue, &sound);
    m_entries.erase(&sound);
}

SdlSoundDecoder::Readied SdlSoundDecoder::ready(const Sound& sound)
{
    Readied readied;
    if (sound.isStreamed()) {
        // The final 1 has SDL_mixer close the stream.
        readied.tune.reset(Mix_LoadMUSType_RW(streamOf(sound.bytes()), MUS_OGG, 1));
    } else {
        readied.effect.reset(Mix_LoadWAV_RW(streamOf(sound.bytes()), 1));
    }
    if (!readied.tune && !readied.effect) {
        // SDL keeps an error for each thread.
        readied.problem = SDL_GetError();
    }
    return readied;
}

void SdlSoundDecoder::startTune(const std::shared_ptr<const Sound>& tune, double seconds)
{
    const std::scoped_lock lock(m_mutex);
    // Replaces a tune that still waits to start, so only the latest is started.
    m_tuneToStart = Turn{.sound = tune, .startAt = seconds};
    m_changed.notify_all();
}

void SdlSoundDecoder::stopTune()
{
    // Declared before the lock, so that it is destroyed after the lock is released.
    Playing stopped;
    const std::scoped_lock lock(m_mutex);
    m_tuneToStart.reset();
    // A tune being started is in neither field yet, so `play` is left a mark. With none being
    // started the mark is false and cannot cancel a later tune.
    m_startCancelled = m_startingTune;
    // Freed outside the lock, which halts it.
    std::swap(stopped, m_playing);
}

void SdlSoundDecoder::reportUnplayable(const Sound& sound, std::string_view problem)
{
    reportProblem("cannot play " + sound.name() + ": " + std::string(problem));
}

void SdlSoundDecoder::work(const std::stop_token& stop)
{
    while (const std::optional<Turn> turn = next(stop)) {
        // A tune from its very beginning has 0 here, which still counts as set.
        if (turn->startAt) {
            play(*turn);
        } else {
            Readied readied = ready(*turn->sound);
            // If it was let go of meanwhile, it is freed with `readied`, outside the lock.
            finish(*turn->sound, readied);
        }
    }
    // SDL frees what it keeps for each thread, such as its error, only for threads of its own.
    SDL_TLSCleanup();
}

std::optional<SdlSoundDecoder::Turn> SdlSoundDecoder::next(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    const auto hasWork = [this] { return m_tuneToStart || !m_queue.empty(); };
    // The wait gives true if work is left when the stop comes, so the stop is tested again and
    // that work is abandoned.
    if (!m_changed.wait(lock, stop, hasWork) || stop.stop_requested()) {
        return std::nullopt;
    }
    if (m_tuneToStart) {
        // Set under the same lock that takes the tune out, so that `stopTune` finds it either
        // waiting or being started.
        m_startingTune = true;
        return std::exchange(m_tuneToStart, std::nullopt);
    }
    Entry& entry = m_entries.at(m_queue.front());
    m_queue.pop_front();
    entry.state = State::UNDER_WAY;
    // The turn shares ownership of the sound, which keeps it alive while it is decoded without the
    // lock.
    return Turn{.sound = entry.sound};
}

void SdlSoundDecoder::finish(const Sound& sound, Readied& readied)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_entries.find(&sound);
    if (found->second.dropped) {
        m_entries.erase(found);
    } else {
        found->second.readied = std::move(readied);
        found->second.state = State::READY;
    }
    m_changed.notify_all();
}

void SdlSoundDecoder::play(const Turn& turn)
{
    Readied readied = take(turn.sound);
    Playing started{.sound = turn.sound, .music = std::move(readied.tune)};
    // Repeats endlessly (-1) and without a fade (0).
    if (!started.music || Mix_FadeInMusicPos(started.music.get(), -1, 0, *turn.startAt) != 0) {
        reportUnplayable(*turn.sound, started.music ? std::string_view(SDL_GetError()) : readied.problem);
    }
    const std::scoped_lock lock(m_mutex);
    m_startingTune = false;
    // A cancelled tune stays in `started` and is freed on return, which halts it.
    if (!std::exchange(m_startCancelled, false)) {
        // What played before, if anything, goes outside the lock.
        std::swap(started, m_playing);
    }
}

} // namespace plumwick
