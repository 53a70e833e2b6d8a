/*
 * Fills a level record from its XML element and answers questions about its objectives, tags and
 * score steps. `fromXml` hands the child elements to small parsers, which turn lists into records
 * with `readChildren`. Score steps sit in a map ordered by step id, and both star methods walk it
 * in that order, so their results rely on step values that rise with the id.
 */
#include "shareddata/CLevelDesc.h"

#include "shareddata/values/XmlValues.h"

#include <algorithm>

namespace plumwick {

CLevelDesc CLevelDesc::parseXml(XmlNode element)
{
    CLevelDesc level;
    level.fromXml(element);
    return level;
}

void CLevelDesc::fromXml(XmlNode element)
{
    title = textAttribute(element, "title", "No title");
    description = textAttribute(element, "desc", "No description");
    gameplay = textAttribute(element, "gameplay", "No gameplay");
    type = textAttribute(element, "type", "No type");
    id = textAttribute(element, "id", "No id");
    // The fallback is for an absent attribute only: an `id_story` of "abc" gives 0, not -1.
    idStory = intAttribute(element, "id_story", -1);
    path = textAttribute(element, "path", "No path");
    icon = textAttribute(element, "icon", "No icon");
    nbObjectFound = intAttribute(element, "object_to_found", 6);

    conditions = parseConditions(element.child("conditions"));
    const XmlNode place = element.child("position");
    position = {realAttribute(place, "x"), realAttribute(place, "y")};
    achievements = parseAchievements(element.child("achievements"));
    scoreSteps = parseScoreStep(element.child("scores_steps"));
    // Counted from `scoreSteps`, so it has to follow that assignment.
    nbStars = getNbStars(scoreSteps);

    const XmlNode rewards = element.child("rewards");
    rewardsStep = parseRewardSteps(rewards);
    rewardsWin = parseRewardWin(rewards);
    rewardsLoose = parseRewardLose(rewards);

    const XmlNode costs = element.child("costs");
    // Where `costs` is absent this looks in an empty node, so all four lists come out empty.
    costsLaunch = parseCosts(costs.child("launch_costs"));
    costsLaunchReduce = parseCosts(costs.child("launch_costs_reduce"));
    costsLoose = parseCosts(costs.child("loose_costs"));
    costsBuy = parseCosts(costs.child("buy_costs"));

    tags = parseTags(element.child("tags"));
    boosts = parseBoosts(element.child("boosts"));
}

ResourceList CLevelDesc::parseConditions(XmlNode list)
{
    return readChildren(list, "condition", CGameResource::parseXml);
}

std::vector<CData> CLevelDesc::parseAchievements(XmlNode list)
{
    return readChildren(list, "achievement", CData::parseXml);
}

std::map<int, int> CLevelDesc::parseScoreStep(XmlNode list)
{
    std::map<int, int> steps;
    for (const XmlNode step : list.children("score_step")) {
        // A step without both attributes is skipped, since a value of 0 would count as a score
        // already reached. A repeated id overwrites the earlier value.
        if (!step.attribute("id").empty() && !step.attribute("value").empty()) {
            steps[intAttribute(step, "id")] = intAttribute(step, "value");
        }
    }
    return steps;
}

int CLevelDesc::getNbStars(const std::map<int, int>& steps)
{
    // Only steps above 0 count: values of 0, 100 and 200 give 2.
    return static_cast<int>(std::ranges::count_if(steps, [](const auto& step) { return step.second > 0; }));
}

std::map<int, ResourceList> CLevelDesc::parseRewardSteps(XmlNode rewards)
{
    std::map<int, ResourceList> steps;
    for (const XmlNode step : rewards.child("steps_rewards").children("step")) {
        // A repeated `step_id` replaces the earlier list, and a step without one goes under 0.
        steps[intAttribute(step, "step_id")] = readChildren(step, "reward", CGameResource::parseXml);
    }
    return steps;
}

ResourceList CLevelDesc::parseRewardWin(XmlNode rewards)
{
    return readChildren(rewards.child("win_rewards"), "reward", CGameResource::parseXml);
}

ResourceList CLevelDesc::parseRewardLose(XmlNode rewards)
{
    return readChildren(rewards.child("loose_rewards"), "reward", CGameResource::parseXml);
}

ResourceList CLevelDesc::parseCosts(XmlNode list)
{
    return readChildren(list, "cost", CGameResource::parseXml);
}

std::vector<std::string> CLevelDesc::parseTags(XmlNode list)
{
    return readChildren(list, "tag", [](XmlNode tag) { return std::string(tag.text().get()); });
}

std::vector<std::string> CLevelDesc::parseBoosts(XmlNode list)
{
    return readChildren(list, "boost", [](XmlNode boost) { return textAttribute(boost, "id"); });
}

int CLevelDesc::getAchievementValue(std::string_view objectiveType) const
{
    const auto found = std::ranges::find(achievements, objectiveType, &CData::type);
    return found != achievements.end() ? found->wholeValue() : 0;
}

int CLevelDesc::getAchievementId(std::string_view objectiveType) const
{
    const auto found = std::ranges::find(achievements, objectiveType, &CData::type);
    return found != achievements.end() ? static_cast<int>(found - achievements.begin()) : -1;
}

std::optional<std::vector<std::string>> CLevelDesc::getTagsByPrefix(std::string_view prefix,
                                                                    bool removePrefix) const
{
    std::vector<std::string> matching;
    for (const std::string& tag : tags) {
        if (tag.starts_with(prefix)) {
            // With the prefix "world_", the tag "world_2" gives "2", or the whole tag if the
            // prefix is kept.
            matching.push_back(tag.substr(removePrefix ? prefix.size() : 0));
        }
    }
    return matching.empty() ? std::nullopt : std::optional(std::move(matching));
}

int CLevelDesc::getStarsByScore(int score) const
{
    // The position of the first step above the score is the number reached: with 100, 200 and 300,
    // a score of 250 stops at the third and gives 2. Past the last step, the end gives the full
    // count.
    const auto next =
        std::ranges::find_if(scoreSteps, [score](const auto& step) { return step.second > score; });
    return static_cast<int>(std::distance(scoreSteps.begin(), next));
}

double CLevelDesc::getExactStarsByScore(int score) const
{
    double stars = 0;
    double previous = 0;
    for (const auto& [stepId, value] : scoreSteps) {
        if (value > score) {
            // With steps at 100 and 300, a score of 150 gives 1 + 50 / 200 = 1.25. The test for
            // equal values prevents a division by 0, which a first step at 0 with a negative score
            // would bring.
            return value == previous ? stars : stars + (score - previous) / (value - previous);
        }
        previous = value;
        ++stars;
    }
    return stars;
}

} // namespace plumwick
