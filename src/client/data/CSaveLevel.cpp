/*
 * Converts a level's results to and from their saved object. The level's id is not part of that
 * object, so the caller supplies it when reading.
 */
#include "client/data/CSaveLevel.h"

#include "client/config/Constants.h"
#include "runtime/io/Json.h"
#include "shareddata/values/JsonValues.h"

namespace plumwick {

CSaveLevel CSaveLevel::fromObjectWS(std::string_view levelId, const Json& saved)
{
    CSaveLevel level(levelId);
    // Badges are saved under "stars", a key that getObject must share.
    level.badges = intAt(saved, "stars", 0, Constants::BADGES_PER_LEVEL).value_or(0);
    level.time = intAt(saved, "time", 0).value_or(0);
    level.hits = intAt(saved, "hits", 0).value_or(0);
    level.nbFail = intAt(saved, "nbFail", 0).value_or(0);
    return level;
}

Json CSaveLevel::getObject() const
{
    return {{"nbFail", nbFail}, {"stars", badges}, {"time", time}, {"hits", hits}};
}

} // namespace plumwick
