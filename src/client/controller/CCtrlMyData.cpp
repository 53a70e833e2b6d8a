/*
 * Carries out changes to the player's state, which itself lives in `CMyData`, and announces them
 * on the event bus. Grants enter through `addResource` and payments through `spend`; both send
 * energy down a path of its own, because its amount also decides whether the refill countdown
 * runs. That countdown ticks once a second, adds one point at its end and starts again while
 * energy is below the maximum. Badges are counted from inventory keys, while level records hold
 * best results and failures.
 */
#include "client/controller/CCtrlMyData.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CStatics.h"
#include "client/data/CScoreClient.h"
#include "client/event/EventClient.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "runtime/io/Json.h"

#include <algorithm>
#include <limits>

namespace plumwick {

namespace {

constexpr std::string_view STORY_INTRO = "intro";
constexpr int MS_PER_SECOND = 1000;

void announce(std::string_view event)
{
    CEventManager::getInstance().dispatch(event);
}

// A best result of 0 means that there is none yet.
void keepBest(int& best, int result)
{
    // With no best yet, a result of 42 is taken. After that 50 changes nothing and 30 replaces it,
    // since fewer is better.
    if (best == 0 || result < best) {
        best = result;
    }
}

int secondsPerEnergyPoint()
{
    // Integer division drops a part of a second: 90500 ms gives 90.
    return CStatics::getInstance().energyData().timeReload / MS_PER_SECOND;
}

} // namespace

CCtrlMyData& CCtrlMyData::getInstance()
{
    return single<CCtrlMyData>();
}

const CGameResource* CCtrlMyData::getResources(std::string_view type, std::string_view key) const
{
    return m_data.findResource(type, key);
}

int CCtrlMyData::getNbResouces(std::string_view type, std::string_view key) const
{
    const CGameResource* resource = getResources(type, key);
    return resource != nullptr ? resource->wholeQuantity() : NEVER_HELD;
}

bool CCtrlMyData::owns(std::string_view type, std::string_view key) const
{
    return getNbResouces(type, key) != NEVER_HELD;
}

int CCtrlMyData::hardCurrency() const
{
    const CGameResource* cash = getResources(Constants::TYPE_CURRENCY, Constants::TYPE_HARDCURRENCY);
    return cash != nullptr ? cash->wholeQuantity() : 0;
}

double CCtrlMyData::addResource(CGameResource resource)
{
    // Has to run before the grant below, after which `owns` would be true. A level granted again
    // therefore neither creates a record nor moves the story.
    if (resource.type == Constants::TYPE_LEVEL && !owns(resource.type, resource.valueS)) {
        levelRecord(resource.valueS);
        advanceStory(resource.valueS);
    } else if (resource.type == Constants::TYPE_TASK) {
        // An existing task record is left as it is, so granting a task twice does not reset it.
        m_data.taskValues.try_emplace(resource.valueS, resource.valueS);
    }

    if (resource.type == Constants::TYPE_ENERGY) {
        // The quantity is replaced by what fitted under the maximum, and that is what the caller
        // gets back.
        resource.quantity = addEnergy(resource);
    } else {
        m_data.addResource(resource);
    }

    if (resource.type == Constants::TYPE_CURRENCY) {
        announce(EventClient::HARDCURRENCY_UPDATED);
    }
    saveMyData();
    return resource.quantity;
}

// Winning access to story 7 makes 8 the next story. An unknown level gives -1 + 1 = 0, and the
// maximum keeps the story from ever moving back.
void CCtrlMyData::advanceStory(std::string_view levelId)
{
    m_data.idStory = std::max(m_data.idStory, CCtrlMapData::getInstance().getIdStory(levelId) + 1);
}

void CCtrlMyData::addRewardFacebookConnect()
{
    // Set before the bonus is granted, so that the flag is already in place when `addResource`
    // saves.
    getProfile().facebookConnect = true;
    if (const auto& bonus = CStatics::getInstance().bonusFBConnect()) {
        addResource(*bonus);
    }
}

bool CCtrlMyData::checkCosts(const ResourceList& costs) const
{
    // An empty list passes, so a level without launch costs can be started.
    return std::ranges::all_of(costs, [this](const CGameResource& cost) { return m_data.checkCost(cost); });
}

bool CCtrlMyData::spend(const ResourceList& costs)
{
    for (const CGameResource& cost : costs) {
        if (cost.type == Constants::TYPE_ENERGY) {
            // Energy needs more than a subtraction: the countdown may have to start.
            spendEnergy(cost);
            continue;
        }
        if (cost.valueS == Constants::TYPE_HARDCURRENCY) {
            CWSTracker::getInstance().track("DEBUG", "USE", "RESOURCE", cost.toObject());
        }
        m_data.spendResource(cost);
    }
    announce(EventClient::HARDCURRENCY_UPDATED);
    saveMyData();
    return true;
}

bool CCtrlMyData::checkStartingCost(const CLevelDescClient& level) const
{
    return checkCosts(level.costsLaunch);
}

bool CCtrlMyData::payStartingCost(const CLevelDescClient& level)
{
    if (!checkStartingCost(level)) {
        return false;
    }
    // Set only once the costs are known to be covered, and before `spend`, so listeners to its
    // events already find the new level.
    setCurrentLevelId(level.id);
    return spend(level.costsLaunch);
}

// Counts distinct keys, not quantities. A badge's key is its level's id, so this is the number of
// levels with that badge.
int CCtrlMyData::countKeys(std::string_view type) const
{
    const auto* keys = findIn(m_data.myResources(), type);
    return keys != nullptr ? static_cast<int>(keys->size()) : 0;
}

int CCtrlMyData::getNbBadgeBase() const
{
    return countKeys(Constants::TYPE_BADGE_BASE);
}

int CCtrlMyData::getNbBadgeBooster() const
{
    return countKeys(Constants::TYPE_BADGE_BOOSTER);
}

int CCtrlMyData::getNbBadgeHit() const
{
    return countKeys(Constants::TYPE_BADGE_HIT);
}

int CCtrlMyData::getNbBadgeTime() const
{
    return countKeys(Constants::TYPE_BADGE_TIME);
}

int CCtrlMyData::countBadgesHeld(std::string_view levelId) const
{
    const auto types = {Constants::TYPE_BADGE_BASE, Constants::TYPE_BADGE_BOOSTER, Constants::TYPE_BADGE_HIT};
    return static_cast<int>(
        std::ranges::count_if(types, [&](std::string_view type) { return owns(type, levelId); }));
}

// Creates the record if there is none and otherwise returns the existing one untouched. Code that
// writes uses this; the getters use `getLevelSaveData`, so that merely asking creates nothing.
CSaveLevel& CCtrlMyData::levelRecord(std::string_view levelId)
{
    return m_data.levelValues.try_emplace(std::string(levelId), levelId).first->second;
}

const CSaveLevel* CCtrlMyData::getLevelSaveData(std::string_view levelId) const
{
    return findIn(m_data.levelValues, levelId);
}

int CCtrlMyData::getNbBadgesByLevelId(std::string_view levelId) const
{
    const CSaveLevel* record = getLevelSaveData(levelId);
    return record != nullptr ? record->badges : 0;
}

int CCtrlMyData::getLevelFailById(std::string_view levelId) const
{
    const CSaveLevel* record = getLevelSaveData(levelId);
    return record != nullptr ? record->nbFail : 0;
}

void CCtrlMyData::saveScore(const CLevelDescClient& level)
{
    const CScoreClient& play = CScoreClient::getInstance();
    // A lost play only raises the failure count and leaves badges and best results alone.
    if (!play.win) {
        addFail(level.id);
        return;
    }
    CSaveLevel& record = levelRecord(level.id);
    record.badges = countBadgesHeld(level.id);
    keepBest(record.time, play.time);
    keepBest(record.hits, play.hits);
}

void CCtrlMyData::addFail(std::string_view levelId)
{
    int& failures = levelRecord(levelId).nbFail;
    // Stops at the largest `int`, since going past it would be undefined behaviour.
    if (failures < std::numeric_limits<int>::max()) {
        ++failures;
    }
}

bool CCtrlMyData::getExplicitlyOGIsAlreadyUsed(std::string_view levelId, std::string_view kind) const
{
    const CSaveLevel* record = getLevelSaveData(levelId);
    // Every kind other than "intro" reads the extro flag. `setExplicitlyOGActived` picks its flag
    // in the same way, and the two must agree.
    return record != nullptr &&
           (kind == STORY_INTRO ? record->publishExplicitlyOGIntro : record->publishExplicitlyOGExtro);
}

void CCtrlMyData::setExplicitlyOGActived(std::string_view levelId, std::string_view kind)
{
    CSaveLevel& record = levelRecord(levelId);
    bool& published = kind == STORY_INTRO ? record.publishExplicitlyOGIntro : record.publishExplicitlyOGExtro;
    published = true;
}

int CCtrlMyData::addLoose(std::string_view levelId)
{
    // A missing entry starts at 0, so the first loss answers 1. This count is separate from
    // `nbFail` in the level record.
    return ++m_losses[std::string(levelId)];
}

int CCtrlMyData::getNumLoose(std::string_view levelId) const
{
    const int* losses = findIn(m_losses, levelId);
    return losses != nullptr ? *losses : 0;
}

CSaveTask* CCtrlMyData::getTaskById(std::string_view taskId)
{
    return findIn(m_data.taskValues, taskId);
}

CSaveTask& CCtrlMyData::ensureTask(std::string_view taskId)
{
    if (getTaskById(taskId) == nullptr) {
        addResource(CGameResource::of(Constants::TYPE_TASK, taskId));
    }
    // Cannot be null here, because `addResource` creates the record of a task that has none.
    return *getTaskById(taskId);
}

bool CCtrlMyData::canHarvestDailyBonus() const
{
    // A player who has never taken the bonus has no date to compare and may take it.
    return !m_data.dailyBonus || m_data.dailyBonus->compareDate();
}

void CCtrlMyData::harvestDailyBonus()
{
    m_data.dailyBonus.emplace().harvest();
    announce(EventClient::UPDATE_DAILY_BONUS);
    saveMyData();
}

// Grants no more than fits: with a maximum of 5 and 3 left, a grant of 4 adds 2 and answers 2.
// With no room it answers 0 and sends no event.
double CCtrlMyData::addEnergy(CGameResource energy)
{
    const double room = static_cast<double>(getNbEnergyMax()) - getNbEnergyLeft();
    if (room == 0) {
        return 0;
    }
    energy.quantity = std::min(energy.quantity, room);
    m_data.addResource(energy);
    if (getNbEnergyLeft() >= getNbEnergyMax()) {
        stopTimerEnergy();
    }
    announce(EventClient::ENERGIES_UPDATED);
    return energy.quantity;
}

void CCtrlMyData::spendEnergy(const CGameResource& cost)
{
    // Only the quantity of the cost is used. The resource is built anew so that it is always taken
    // from the one energy entry, whatever key the cost names.
    m_data.spendResource(CGameResource::of(Constants::TYPE_ENERGY, Constants::TYPE_ENERGY, cost.quantity));
    if (getNbEnergyLeft() < 0) {
        CDebug::log("pb energy negative", CDebug::TRACE_ERROR);
    }
    if (getNbEnergyLeft() < getNbEnergyMax()) {
        // Has no effect on a countdown that is already running, so spending again does not
        // lengthen the wait for the next point.
        startTimerEnergy();
    }
    announce(EventClient::ENERGIES_UPDATED);
}

void CCtrlMyData::refillEnergies()
{
    // With a maximum of 5 and 2 left this grants 3. When energy is full it is 0, and `addEnergy`
    // returns early.
    const double missing = static_cast<double>(getNbEnergyMax()) - getNbEnergyLeft();
    addResource(CGameResource::of(Constants::TYPE_ENERGY, Constants::TYPE_ENERGY, missing));
}

void CCtrlMyData::startTimerEnergy()
{
    if (m_timerEnergy == 0) {
        runTimerEnergy(secondsPerEnergyPoint());
    }
}

void CCtrlMyData::restartTimerEnergy(int seconds)
{
    constexpr int MARGIN = CEnergyData::TIME_SECURE_SERVER / MS_PER_SECOND;
    // The old timer must go first: `runTimerEnergy` overwrites its id, and without the id it could
    // no longer be removed.
    stopTimerEnergy();
    // The cap keeps the margin from making the wait longer than that for one whole point.
    runTimerEnergy(std::min(seconds + MARGIN, secondsPerEnergyPoint()));
}

void CCtrlMyData::runTimerEnergy(int seconds)
{
    m_timerEnergy =
        CTimer::getInstance().addTimer(MS_PER_SECOND, seconds, {this, [this] { onEnergySecond(); }});
}

void CCtrlMyData::stopTimerEnergy()
{
    CTimer::getInstance().removeTimer(m_timerEnergy);
    // Zero is what `startTimerEnergy` takes to mean that no countdown is running, so the id must
    // be cleared with the timer.
    m_timerEnergy = 0;
}

void CCtrlMyData::onEnergySecond()
{
    if (CTimer::getInstance().countRemaining(m_timerEnergy) > 0) {
        announce(EventClient::UPDATE_TIME_ENERGY);
        return;
    }
    // Clears the id before the next countdown, which `startTimerEnergy` would otherwise refuse to
    // begin. With a maximum of 5, going from 3 to 4 starts another one, and going from 4 to 5
    // leaves it stopped.
    stopTimerEnergy();
    // Energy may have been filled by other means since the countdown began, so the point is added
    // only if there is room.
    if (getNbEnergyLeft() < getNbEnergyMax()) {
        m_data.addResource(CGameResource::of(Constants::TYPE_ENERGY, Constants::TYPE_ENERGY, 1));
    }
    if (getNbEnergyLeft() < getNbEnergyMax()) {
        startTimerEnergy();
    }
    announce(EventClient::ENERGIES_UPDATED);
}

void CCtrlMyData::setLastTimePromoShown(std::string_view name, std::string_view kind)
{
    m_promos.setLastTimePromo(name, kind);
}

double CCtrlMyData::getLastTimePromoShown(std::string_view name, std::string_view kind) const
{
    return m_promos.getLastTimePromo(name, kind);
}

} // namespace plumwick
