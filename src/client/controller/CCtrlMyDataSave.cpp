/*
 * Builds the JSON save from the player's state and rebuilds that state from a save. `saveMyData`
 * gathers resources, profile, records and switches into one object for `CSaveFile`. `initMyData`
 * goes the other way: it clears the state, fills it through `readInventory`, `readRecords` and
 * `readSwitches` in that order, and then announces the new profile. The flag `m_loaded` links both
 * directions, because saving does nothing while it is false.
 */
#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/controller/CSaveFile.h"
#include "client/data/CChapterData.h"
#include "client/services/CGoogleAnalytics.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tuto/CTutoManager.h"
#include "client/ws/CWSTracker.h"
#include "framework/enums/EFinalEventTypes.h"
#include "framework/events/CEventManager.h"
#include "runtime/io/Json.h"
#include "shareddata/values/JsonValues.h"

#include <algorithm>

namespace plumwick {

// The half of `CCtrlMyData` that turns the player's state into a save and back (docs/save-file.md).

namespace {

template <class Record>
Json savedForms(const IdMap<Record>& records)
{
    // Starting from an explicit object makes an empty map save as {}.
    Json saved = Json::object();
    for (const auto& [id, record] : records) {
        saved[id] = record.getObject();
    }
    return saved;
}

// Calls `read` with the key and the value of each member that is itself an object.
template <class Reader>
void forEachObject(const Json& parent, Reader read)
{
    for (const auto& member : parent.items()) {
        if (member.value().is_object()) {
            read(member.key(), member.value());
        }
    }
}

// Only `quantity` and `max` are taken from the saved object; type and key come from its place in
// the save. A negative quantity becomes 0, so -3 loads as 0, while `max` is taken over unchanged.
CGameResource savedResource(const std::string& type, const std::string& key, const Json& saved)
{
    const CGameResource amounts = CGameResource::fromObject(saved);
    CGameResource resource = CGameResource::of(type, key, std::max(amounts.quantity, 0.0));
    resource.max = amounts.max;
    return resource;
}

// Wallets are lists of rewards that wait in a save to be granted. The game never writes any.
void grantWallets(const Json& wallets)
{
    // Each wallet is granted by a call of its own, so equal keys are merged within a wallet but
    // not between two. An entry without a type or a "values" text is skipped, and the rest of its
    // wallet still counts.
    for (const auto& wallet : wallets.items()) {
        ResourceList rewards;
        for (const Json& reward : listAt(wallets, wallet.key())) {
            const auto type = textAt(reward, "type");
            const auto key = textAt(reward, "values");
            if (type && key) {
                rewards.push_back(savedResource(*type, *key, reward));
            }
        }
        CRewardManager::getInstance().addRewards(rewards);
    }
    CWSTracker::getInstance().track("DEBUG", "EARN", "WALLET", wallets);
}

} // namespace

void CCtrlMyData::saveMyData()
{
    if (!m_loaded) {
        return;
    }
    Json data;
    data["resources"] = m_data.getResourcesObject();
    data["profile"] = getProfile().getObject();
    // This must follow the assignment of the profile, which replaces the whole member and would
    // drop a "data" set earlier. `readRecords` expects the same nesting, with "levels" and "task"
    // under the profile's "data".
    data["profile"]["data"] = {{"levels", getLevelsObject()}, {"task", getTasksObject()}};
    if (m_data.dailyBonus) {
        data["dailyBonus"] = m_data.dailyBonus->getObject();
    }
    data["music"] = Settings::current().MUSIC_MUTE;
    data["sound"] = Settings::current().SOUND_MUTE;
    // Without trackers the member is left out, and `initMyData` then skips `parseTrack`.
    if (const Json* trackers = CGoogleAnalytics::getInstance().arrayTracker()) {
        data["trackers"] = *trackers;
    }
    CSaveFile::getInstance().write({{"data", std::move(data)}, {"seed", 0}});
}

Json CCtrlMyData::getLevelsObject() const
{
    return savedForms(m_data.levelValues);
}

Json CCtrlMyData::getTasksObject() const
{
    return savedForms(m_data.taskValues);
}

void CCtrlMyData::initMyData(const Json& save)
{
    const Json& data = objectAt(save, "data");
    const Json& profile = objectAt(data, "profile");
    const Json& wallets = objectAt(data, "wallets");

    // A wallet's grants would otherwise save a state that is only half read.
    m_loaded = false;
    m_data.initVar();
    CTutoManager::getInstance().resetArrayTuto();
    m_data.profile = CSaveProfile::fromObject(profile);
    readInventory(objectAt(data, "resources"));
    readRecords(objectAt(profile, "data"));
    // Wallets wait until inventory and records are in, because `addRewards` asks what the player
    // already owns to tell a new level or task from a repeated one.
    if (!wallets.empty()) {
        grantWallets(wallets);
    }
    readSwitches(data);
    m_data.dailyBonus = CSaveDailyBonus::fromObjectWS(objectAt(data, "dailyBonus"));
    m_promos = CSavePromo::fromObject(data);
    m_loaded = true;

    // Trackers are restored ahead of the save below, which writes back whatever `arrayTracker`
    // holds by then.
    if (const Json& trackers = memberAt(data, "trackers"); trackers.is_array()) {
        CGoogleAnalytics::getInstance().parseTrack(trackers);
    }
    // `saveMyData` writes no "wallets" member, so loading the new save does not grant the same
    // rewards again. The call has to come after `m_loaded` is set, or it would return at once.
    if (!wallets.empty()) {
        saveMyData();
    }
    trackInventory();
    // Sent last, so that listeners find the state complete.
    CEventManager::getInstance().dispatch(EFinalEventTypes::PROFILE_UPDATED);
}

void CCtrlMyData::readInventory(const Json& resources)
{
    // Both counts start at 1, so a save without resources begins at story 1 and chapter 1.
    m_data.idStory = 1;
    int highestChapter = 1;
    forEachObject(resources, [&](const std::string& type, const Json& keys) {
        forEachObject(keys, [&](const std::string& key, const Json& saved) {
            const CGameResource resource = savedResource(type, key, saved);
            m_data.setResource(resource);
            // A level saved with quantity 0 is still stored as a resource, but gets no record and
            // does not move the story on.
            if (type == Constants::TYPE_LEVEL && resource.quantity > 0) {
                levelRecord(key);
                advanceStory(key);
            } else if (type == Constants::TYPE_CHAPTER) {
                // A chapter counts whatever its quantity, and the maximum makes the order of the
                // keys irrelevant: chapters 5 and 2 give 5. A key without a readable number counts
                // as 1.
                highestChapter = std::max(highestChapter, CChapterData::numberOf(key).value_or(1));
            }
        });
    });
    m_data.currentChapterId = CChapterData::idOf(highestChapter);
}

void CCtrlMyData::readRecords(const Json& records)
{
    forEachObject(objectAt(records, "levels"), [this](const std::string& id, const Json& saved) {
        // This assigns over the record that `readInventory` asked for when the level is owned, so
        // it has to run second.
        levelRecord(id) = CSaveLevel::fromObjectWS(id, saved);
    });
    forEachObject(objectAt(records, "task"), [this](const std::string& id, const Json& saved) {
        m_data.taskValues.insert_or_assign(id, CSaveTask::fromObjectWS(id, saved));
    });
}

void CCtrlMyData::readSwitches(const Json& data)
{
    Settings::current().MUSIC_MUTE = intAt(data, "music", 0, 1).value_or(0);
    Settings::current().SOUND_MUTE = intAt(data, "sound", 0, 1).value_or(0);
    CAudioManagerClient::applySettings();
}

void CCtrlMyData::trackInventory() const
{
    Json inventory = Json::object();
    // A player without hard currency is reported too, with an empty object.
    if (const CGameResource* cash = getResources(Constants::TYPE_CURRENCY, Constants::TYPE_HARDCURRENCY)) {
        inventory["currency"]["hardCurrency"] = plainNumber(cash->quantity);
    }
    CWSTracker::getInstance().track("DEBUG", "CHECK", "INVENTORY", inventory);
}

} // namespace plumwick
