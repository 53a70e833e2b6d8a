#pragma once

#include "client/data/CAchievData.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// Unlocks achievements on the device's game service once their conditions hold. It remembers those won for
// the run only: keeping them is the service's job.
class CAchievementManager {
public:
    static CAchievementManager& getInstance();

    // Takes the root element of the achievements file.
    void createDataAchievements(XmlNode root);
    const std::vector<CAchievData>& achievements() const { return m_achievements; }

    // The id is the game's own, or the one that Google Play Games reports.
    bool achievIsWon(std::string_view id) const { return m_won.contains(id); }
    void addAchievWon(std::string_view id) { m_won.emplace(id); }

    void checkAchievements();

private:
    bool isNewlyEarned(const CAchievData& achievement) const;

    std::vector<CAchievData> m_achievements;
    std::set<std::string, std::less<>> m_won;
};

} // namespace plumwick
