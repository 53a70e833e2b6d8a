/*
 * Extends the shared level record with the client's own data and answers the screens' questions
 * about it. The shared part is filled first and then adapted, so the order inside parseXml
 * matters. Lookups turn a missing entry into an empty value instead of failing.
 */
#include "client/data/CLevelDescClient.h"

#include "client/config/Constants.h"
#include "shareddata/values/XmlValues.h"

#include <algorithm>

namespace plumwick {

CLevelDescClient CLevelDescClient::parseXml(XmlNode element)
{
    CLevelDescClient level;
    level.fromXml(element);
    level.boosts = parseBoosts(element.child("boosts"));
    // Turns a file path into a resource name: "/level/chap1/chap1_1.xml" becomes
    // ".level.chap1.chap1_1.xml".
    std::ranges::replace(level.path, '/', '.');
    level.position = {realAttribute(element, "x"), realAttribute(element, "y")};
    level.bg = textAttribute(element, "bg");
    level.sound = textAttribute(element, "sound");
    level.setTiles = textAttribute(element, "setTiles");
    level.solutionCosts = parseCosts(element.child("solution_costs"));
    // Must come after fromXml, so that no launch cost it may have read is left.
    level.costsLaunch.clear();
    return level;
}

IdMap<std::vector<std::string>> CLevelDescClient::parseBoosts(XmlNode slots)
{
    IdMap<std::vector<std::string>> bySlot;
    for (const XmlNode slot : slots.children()) {
        // Skips comments and stray text between the slots. The element's name becomes the key, so
        // a repeated slot replaces the earlier one.
        if (slot.type() == pugi::node_element) {
            bySlot[slot.name()] = CLevelDesc::parseBoosts(slot);
        }
    }
    return bySlot;
}

CData CLevelDescClient::objective() const
{
    return achievements.empty() ? CData() : achievements.front();
}

std::optional<int> CLevelDescClient::tapLimit() const
{
    // No entry for this step means that there is no limit, which differs from a limit of 0.
    const int* limit = findIn(scoreSteps, STEP_HIT);
    return limit != nullptr ? std::optional(*limit) : std::nullopt;
}

ResourceList CLevelDescClient::rewardsOfStep(int step) const
{
    const ResourceList* rewards = findIn(rewardsStep, step);
    return rewards != nullptr ? *rewards : ResourceList();
}

std::string CLevelDescClient::boosterIn(std::string_view slot) const
{
    const auto* ids = findIn(boosts, slot);
    return ids != nullptr && !ids->empty() ? ids->front() : "";
}

std::string CLevelDescClient::solutionPath() const
{
    // "chap1_1.xml" becomes "chap1_1_sol.xml". Without ".xml" in the path, the whole path is kept
    // and the ending is appended.
    return path.substr(0, path.rfind(".xml")) + "_sol.xml";
}

std::string CLevelDescClient::trackerLabel() const
{
    return std::string(Constants::TRACKER_LEVEL) + std::to_string(idStory);
}

} // namespace plumwick
