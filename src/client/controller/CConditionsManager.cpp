/*
 * Decides whether the player meets a list of conditions, either by each condition's own operator
 * or as a lock that asks for a minimum. Both overloads of checkConditions walk their list through
 * anyGroupHolds and hand it the test for a single entry. The amounts are read from CCtrlMyData
 * during the call, so the answer follows the player's data as it stands then.
 */
#include "client/controller/CConditionsManager.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "runtime/core/Singles.h"

#include <algorithm>
#include <array>

namespace plumwick {

namespace {

constexpr std::string_view GROUP_SEPARATOR = "OR";
constexpr std::string_view STORY_POSITION = "level.story";

// Statistics that conditions may name but the game does not keep. They read 0, where a resource never held
// reads -1.
constexpr auto UNKEPT_STATISTICS = std::to_array<std::string_view>({
    "level.star",      "level.last",     "level.nb",     "level.highscore",  "level.threeStars",
    "chapter.nb",      "chapter.last",   "chapter.star", "currency.use",     "currency.win",
    "star.nb",         "collection.nb",  "booster.buy",  "booster.use",      "game.time",
    "game.bronze",     "game.silver",    "game.gold",    "game.slowDown",    "game.found",
    "game.start",      "game.score",     "game.friends", "gameplay.success", "offer.collect",
    "sponsor.collect", "user.visit",     "user.publish", "daily.visit",      "daily.lbStars",
    "request.accept",  "request.create", "isFan",        "engagement.level", "lifetime",
});

// Walks the list once and stops at the first separator that closes a group without a failure. For
// the entries A, OR, B, where A fails and B passes, groupHolds goes from true to false at A, back
// to true at OR, and stays true at B. A separator at the very start or end leaves an empty group,
// which holds.
template <class List, class Test>
bool anyGroupHolds(const List& entries, Test test)
{
    bool groupHolds = true;
    for (const auto& entry : entries) {
        if (entry.type != GROUP_SEPARATOR) {
            // Once an entry has failed, the test is not called for the rest of its group.
            groupHolds = groupHolds && test(entry);
        } else if (groupHolds) {
            return true;
        } else {
            groupHolds = true;
        }
    }
    return groupHolds;
}

} // namespace

CConditionsManager& CConditionsManager::getInstance()
{
    return single<CConditionsManager>();
}

bool CConditionsManager::checkConditions(const ConditionList& conditions, bool lockLevel) const
{
    return anyGroupHolds(conditions, [&](const CCondition& condition) {
        return lockLevel ? checkConditionLockLevel(condition) : checkCondition(condition);
    });
}

bool CConditionsManager::checkConditions(const ResourceList& conditions, bool /*lockLevel*/) const
{
    return anyGroupHolds(conditions,
                         [this](const CGameResource& entry) { return checkConditionLockLevel(entry); });
}

bool CConditionsManager::checkCondition(const CCondition& condition) const
{
    return condition.test(getValueQty(condition));
}

bool CConditionsManager::checkConditionLockLevel(const CGameResource& entry) const
{
    const CCtrlMyData& player = CCtrlMyData::getInstance();
    if (entry.type == Constants::TYPE_LEVEL) {
        return player.owns(entry.type, entry.valueS);
    }
    // A resource never held reads -1, so it fails even a quantity of 0. With a quantity of 3,
    // holding exactly 3 is enough.
    return player.getNbResouces(entry.type, entry.valueS) >= entry.quantity;
}

int CConditionsManager::getValueQty(const CCondition& condition) const
{
    const CCtrlMyData& player = CCtrlMyData::getInstance();
    if (condition.type == STORY_POSITION) {
        return player.getMyidStory();
    }
    if (std::ranges::find(UNKEPT_STATISTICS, condition.type) != UNKEPT_STATISTICS.end()) {
        return 0;
    }
    return player.getNbResouces(condition.type, condition.valueS);
}

std::string CConditionsManager::getValueSCond(const ConditionList& conditions, std::string_view type) const
{
    // The search ignores the grouping, so the entry may come from a group that does not hold.
    const auto found = std::ranges::find(conditions, type, &CCondition::type);
    return found != conditions.end() ? found->valueS : "";
}

} // namespace plumwick
