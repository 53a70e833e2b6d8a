#pragma once

#include "client/display/leaderboard/CLeaderboardView.h"

namespace plumwick {

// The strip of friends to invite, for one opening of a level popup. In spite of its name it shows no scores.
class CCtrlLeaderboard : public EventDispatcher {
public:
    // The strip fills itself as the social network's answers arrive.
    void init(Clip& strip);
    void dispose();

private:
    Owned<CLeaderboardView> m_view;
};

} // namespace plumwick
