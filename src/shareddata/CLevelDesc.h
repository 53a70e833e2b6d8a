#pragma once

#include "runtime/graphics/Geometry.h"
#include "shareddata/CData.h"
#include "shareddata/CGameResource.h"
#include "shareddata/IdMap.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// What the map file says about one level: its place in the story, what unlocks it, its objective, rewards
// and prices. Whatever the file leaves out has its default here, and a list that it leaves out is empty.
class CLevelDesc {
public:
    static constexpr std::string_view ACHIEVEMENT_SCORE = "points";
    static constexpr std::string_view ACHIEVEMENT_TIME = "time";
    static constexpr std::string_view ACHIEVEMENT_COMBO = "combos";
    static constexpr std::string_view ACHIEVEMENT_OBJECTS = "objects";
    static constexpr std::string_view ACHIEVEMENT_PARTNER = "partner";
    static constexpr std::string_view TYPE_BONUS = "bonus";
    static constexpr std::string_view TYPE_PARTNER = "partner";
    static constexpr std::string_view TYPE_STORY = "story";
    static constexpr std::string_view TYPE_FEATURED = "featured";

    static CLevelDesc parseXml(XmlNode element);

    // Of the first objective of that type: its value or 0, and its position or -1.
    int getAchievementValue(std::string_view objectiveType) const;
    int getAchievementId(std::string_view objectiveType) const;
    // Nothing when no tag begins with the prefix.
    std::optional<std::vector<std::string>> getTagsByPrefix(std::string_view prefix,
                                                            bool removePrefix = true) const;
    // How many score steps the score has reached; the exact form adds the share of the way to the next.
    int getStarsByScore(int score) const;
    double getExactStarsByScore(int score) const;

    // `title` and `description` are dictionary keys.
    std::string title;
    // Such as "chap2_1".
    std::string id;
    // Counts the levels across chapters, from 1.
    int idStory = -1;
    std::string description;
    std::string type;
    std::string gameplay;
    // The grid file.
    std::string path;
    int nbStars = 0;
    std::map<int, ResourceList> rewardsStep;
    ResourceList rewardsWin;
    ResourceList rewardsLoose;
    ResourceList costsLaunch;
    ResourceList costsLaunchReduce;
    ResourceList costsLoose;
    // The price of skipping the level.
    ResourceList costsBuy;
    std::vector<std::string> tags;
    std::string icon;
    int nbObjectFound = 12;
    // What unlocks the level.
    ResourceList conditions;
    Point position;
    // The objectives, of which the game uses the first.
    std::vector<CData> achievements;
    std::map<int, int> scoreSteps;
    int packId = 0;
    std::vector<std::string> boosts;

protected:
    void fromXml(XmlNode element);

    static ResourceList parseConditions(XmlNode list);
    static std::vector<CData> parseAchievements(XmlNode list);
    static std::map<int, int> parseScoreStep(XmlNode list);
    static int getNbStars(const std::map<int, int>& steps);
    static std::map<int, ResourceList> parseRewardSteps(XmlNode rewards);
    static ResourceList parseRewardWin(XmlNode rewards);
    static ResourceList parseRewardLose(XmlNode rewards);
    static ResourceList parseCosts(XmlNode list);
    static std::vector<std::string> parseTags(XmlNode list);
    static std::vector<std::string> parseBoosts(XmlNode list);
};

} // namespace plumwick
