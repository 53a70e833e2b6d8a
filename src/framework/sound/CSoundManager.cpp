/*
 * Keeps a record for each requested sound in a map of groups and plays it through the
 * application's mixer. A library sound is looked up in the resource manager and starts at once,
 * while one from an address waits for the loader's answer; both get their record from `addRecord`
 * and their channel from `startPass`. When a channel completes, the handler finds its record again
 * and either starts another pass or removes it. Pausing, stopping and volume changes work on the
 * same records, which stay at a fixed address until they are removed.
 */
#include "framework/sound/CSoundManager.h"

#include "framework/debug/CDebug.h"
#include "framework/resources/CResourceManager.h"
#include "framework/tools/CTools.h"
#include "runtime/Application.h"
#include "runtime/io/Loader.h"
#include "runtime/movie/Movie.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

#include <stdexcept>

namespace plumwick {

namespace {

// Nothing when the load failed or brought no recording.
std::shared_ptr<const Sound> soundIn(const Response& response, const std::string& url)
{
    try {
        return response.ok ? std::make_shared<Sound>(url, response.body, true) : nullptr;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// The variant compares its kind before its value, so a key of another kind never equals the one
// made here. For an id it holds a view into the record's own string and must not outlive the
// record.
CSoundManager::SearchKey keyOf(const CSoundObject& record, CSoundManager::SearchMode mode)
{
    if (mode == CSoundManager::SEARCH_BY_CHANNEL) {
        return record.channel.get();
    }
    if (mode == CSoundManager::SEARCH_BY_SOUND) {
        return record.sound.get();
    }
    return record.ID;
}

} // namespace

CSoundManager::CSoundManager()
    : CSoundManager("CSoundManager already instanciated. Use CSoundManager.getInstance().")
{}

CSoundManager::CSoundManager(std::string_view refusal)
{
    if (*m_constructed) {
        throw std::logic_error(std::string(refusal));
    }
    m_constructed = true;
}

void CSoundManager::registerGroup(std::string_view group)
{
    // A group that exists keeps its volume and sounds, so `addRecord` can call this for every
    // sound.
    m_groups.try_emplace(std::string(group), CSoundGroupObject{.ID = std::string(group)});
}

std::optional<std::string> CSoundManager::playFromLibrary(std::string_view className, int loops,
                                                          double volume, std::string_view group,
                                                          std::string_view id, std::string_view domain)
{
    const auto movie = CResourceManager::getInstance().getDefinition(className, domain);
    auto sound = movie ? movie->sound(className) : nullptr;
    // Checked before `addRecord`, so a name that is not found leaves neither a record nor a new
    // group behind.
    if (!sound) {
        CDebug::log("Sound cannot find name : " + std::string(className), CDebug::TRACE_ERROR);
        return std::nullopt;
    }
    CSoundObject& record = addRecord(id, loops, volume, group);
    record.sound = std::move(sound);
    if (!record.isPaused) {
        startPass(record, 0);
    }
    return record.ID;
}

void CSoundManager::prepareFromLibrary(std::string_view className, std::string_view domain)
{
    if (const auto movie = CResourceManager::getInstance().getDefinition(className, domain)) {
        app().mixer().prepare(movie->sound(className));
    }
}

void CSoundManager::prepareEffects(const Movie& library)
{
    for (const std::string& name : library.effectNames()) {
        app().mixer().prepare(library.sound(name));
    }
}

std::string CSoundManager::playFromURL(std::string_view url, int loops, double volume, std::string_view group,
                                       std::string_view id)
{
    CSoundObject& record = addRecord(id, loops, volume, group);
    record.type = CSoundObject::TYPE_URL;
    const std::string address(url);
    // The record is the listener's owner, so the listener ends with it and the captured reference
    // cannot dangle. The address is copied because `url` is only a view.
    app().loader().load({.url = address}, {&record, [this, &record, address](const Response& response) {
                                               onStreamLoaded(record, address, response);
                                           }});
    return record.ID;
}

void CSoundManager::onStreamLoaded(CSoundObject& record, const std::string& url, const Response& response)
{
    record.sound = soundIn(response, url);
    if (!record.sound) {
        removeSoundFromList(locate(record));
    } else if (!record.isPaused) {
        // A record paused while its file was on the way only keeps the sound here; the next
        // `toggle` starts it from 0.
        startPass(record, 0);
    }
}

CSoundObject& CSoundManager::addRecord(std::string_view id, int loops, double volume, std::string_view group)
{
    auto record = std::make_unique<CSoundObject>();
    record->ID = id.empty() ? CTools::randomId() : std::string(id);
    // A negative count becomes 0, which the completion handler treats as endless.
    record->loops = std::max(loops, 0);
    record->loopsLeft = record->loops;
    record->volumeModifier = volume;
    record->isPaused = !app().isActive();

    const std::string groupID(group.empty() ? GROUP_DEFAULT : group);
    registerGroup(groupID);
    // The list holds pointers, so this reference survives the growth of the vector and ends only
    // when the record is removed.
    return *m_groups.at(groupID).soundList.emplace_back(std::move(record));
}

void CSoundManager::startPass(CSoundObject& record, double position)
{
    // A later pass or a resume takes over the volume of the previous channel. A first pass
    // computes it: a group at 0.5 and a factor of 0.8 give 0.4.
    const double volume = record.channel ? record.channel->volume()
                                         : locate(record).soundGroupObject->volume * record.volumeModifier;
    // Set even when `play` yields no channel; `toggle` relies on this to tell such a record from
    // one that has yet to start.
    record.hasStarted = true;
    // This may release the previous channel, so the completion handler must not use its argument
    // after calling here.
    record.channel = app().mixer().play(record.sound, position, volume);
    if (SoundChannel* channel = record.channel.get()) {
        channel->listen(SoundChannel::COMPLETE, &record,
                        [this, channel] { channelSoundCompleteHandler(*channel); });
    }
}

void CSoundManager::channelSoundCompleteHandler(SoundChannel& channel)
{
    const auto found = getSoundFromList(SEARCH_BY_CHANNEL, &channel);
    if (!found) {
        return;
    }
    CSoundObject& record = *found->soundObject;
    // The count includes the pass that has just ended. With 3 loops it falls to 2 and 1, each
    // starting a pass, then to 0, which removes the record: three passes in all. For an endless
    // sound the count is never touched.
    if (record.loops == 0 || --record.loopsLeft > 0) {
        startPass(record, 0);
    } else {
        removeSoundFromList(*found);
    }
}

void CSoundManager::removeSoundFromList(const CSoundResultObject& result)
{
    if (result.soundObject->channel) {
        result.soundObject->channel->stop();
    }
    auto& records = result.soundGroupObject->soundList;
    // Destroys the record and moves later ones down an index, so other results for this group
    // become stale. The group itself stays, with its volume, even when empty.
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(result.index));
}

void CSoundManager::togglePause(std::optional<std::string_view> id, bool isGroup)
{
    // Each record flips on its own: of two sounds, one paused and one playing, the two swap
    // states.
    for (CSoundObject* record : select(id, isGroup)) {
        toggle(*record);
    }
}

void CSoundManager::toggle(CSoundObject& record)
{
    record.isPaused = !record.isPaused;
    // One that found no free channel is not tried again.
    const bool canResume = record.channel || (record.sound && !record.hasStarted);
    if (record.isPaused && record.channel) {
        record.lastSavedPosition = record.channel->position();
        // The stopped channel stays in the record, since its presence allows the resume and its
        // volume is carried over.
        record.channel->stop();
    } else if (!record.isPaused && canResume) {
        startPass(record, record.lastSavedPosition);
    }
}

void CSoundManager::stop(std::optional<std::string_view> id, bool isGroup)
{
    for (const CSoundObject* record : select(id, isGroup)) {
        // Located afresh each time, because every removal shifts the indexes behind it.
        removeSoundFromList(locate(*record));
    }
}

void CSoundManager::setVolume(double volume, std::string_view group)
{
    for (auto& [id, candidate] : m_groups) {
        if (!group.empty() && id != group) {
            continue;
        }
        candidate.volume = volume;
        for (const auto& record : candidate.soundList) {
            // A record without a channel needs nothing here, as `startPass` reads the group's
            // volume when it first plays.
            if (record->channel) {
                record->channel->setVolume(volume * record->volumeModifier);
            }
        }
    }
}

double CSoundManager::getGroupVolume(std::string_view group) const
{
    const auto found = m_groups.find(group);
    return found != m_groups.end() ? found->second.volume : -1;
}

void CSoundManager::changeNbLoopLeft(std::string_view id, int passes)
{
    // The present pass counts, so 1 makes it the last and 2 allows one more. An endless sound
    // ignores the value.
    if (const auto found = getSoundFromList(id); found && passes > 0) {
        found->soundObject->loopsLeft = passes;
    }
}

std::optional<CSoundResultObject> CSoundManager::getSoundFromList(SearchMode mode, SearchKey key)
{
    return findRecord([mode, key](const CSoundObject& record) { return keyOf(record, mode) == key; });
}

CSoundResultObject CSoundManager::locate(const CSoundObject& record)
{
    // Compares addresses, since ids may repeat. The record must still be in a group, or `value()`
    // throws.
    return findRecord([&record](const CSoundObject& other) { return &other == &record; }).value();
}

std::optional<CSoundResultObject>
CSoundManager::findRecord(const std::function<bool(const CSoundObject&)>& matches)
{
    // Groups are visited in order of their ids, not of their creation. If "a" and "b" both hold
    // the same sound id, the one in "a" is found.
    for (auto& [id, group] : m_groups) {
        for (std::size_t index = 0; index < group.soundList.size(); ++index) {
            if (matches(*group.soundList[index])) {
                return CSoundResultObject{group.soundList[index].get(), &group, index};
            }
        }
    }
    return std::nullopt;
}

// Returns a separate list, so `stop` can erase records while walking it. Without an id, `isGroup`
// makes no difference.
std::vector<CSoundObject*> CSoundManager::select(std::optional<std::string_view> id, bool isGroup)
{
    std::vector<CSoundObject*> records;
    if (id && !isGroup) {
        if (const auto found = getSoundFromList(*id)) {
            records.push_back(found->soundObject);
        }
        return records;
    }
    for (const auto& [groupID, group] : m_groups) {
        if (!id || groupID == *id) {
            for (const auto& record : group.soundList) {
                records.push_back(record.get());
            }
        }
    }
    return records;
}

} // namespace plumwick
