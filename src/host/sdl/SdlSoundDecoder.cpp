#include "host/sdl/SdlSoundDecoder.h"

#include "runtime/sound/Sound.h"

#include <algorithm>

namespace plumwick {

SdlSoundDecoder::SdlSoundDecoder() : m_thread([this](const std::stop_token& stop) { work(stop); }) {}

void SdlSoundDecoder::add(const std::shared_ptr<const Sound>& sound)
{
    const std::scoped_lock lock(m_mutex);
    const auto [entry, isNew] = m_entries.try_emplace(sound.get(), Entry{.sound = sound});
    entry->second.dropped = false;
    if (isNew) {
        m_queue.push_back(sound.get());
        m_changed.notify_all();
    }
    // SDL frees what it keeps for each thread, such as its error, only for threads of its own.
    SDL_TLSCleanup();
}

SdlSoundDecoder::Readied SdlSoundDecoder::take(const std::shared_ptr<const Sound>& sound)
{
    std::unique_lock lock(m_mutex);
    const auto found = m_entries.find(sound.get());
    if (found == m_entries.end() || found->second.state == State::QUEUED) {
        unqueue(*sound);
        lock.unlock();
        return ready(*sound);
    }
    Entry& entry = found->second;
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

void SdlSoundDecoder::work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_queue.empty(); })) {
        Entry& entry = m_entries.at(m_queue.front());
        m_queue.pop_front();
        entry.state = State::UNDER_WAY;
        const std::shared_ptr<const Sound> sound = entry.sound;
        lock.unlock();
        Readied readied = ready(*sound);
        lock.lock();
        entry.state = State::READY;
        if (entry.dropped) {
            m_entries.erase(sound.get());
        } else {
            entry.readied = std::move(readied);
        }
        m_changed.notify_all();
    }
    // SDL frees what it keeps for each thread, such as its error, only for threads of its own.
    SDL_TLSCleanup();
}

} // namespace plumwick
