// The finished levels in story order, each with its name and its grade.
#pragma once

#include "levels/Grader.h"

namespace plumwick::levels {

struct CampaignLevel {
    int story = 0;
    std::string name;
    Level level;
    Grade grade;
};

using Campaign = std::vector<CampaignLevel>;

inline double chapterMedian(const Campaign& campaign, int chapter)
{
    std::vector<double> shares;
    for (const CampaignLevel& entry : campaign) {
        if (chapterOf(entry.story) == chapter)
            shares.push_back(entry.grade.random);
    }
    return median(shares);
}

} // namespace plumwick::levels
