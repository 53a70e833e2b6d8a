#pragma once

namespace plumwick {

// The record of the play that is running or has just ended. The level screen writes it; rewards, the level's
// saved record and the result popups read it.
struct CScoreClient {
    static CScoreClient& getInstance();

    // Clears everything but `solutionActived`, which is chosen before the play.
    void start() { *this = {.solutionActived = solutionActived}; }

    // In seconds.
    int time = 0;
    bool win = false;
    bool useBooster = false;
    bool gameLocked = false;
    bool abandon = false;
    // Accepted taps on tiles.
    int hits = 0;
    // The play follows the stored solution.
    bool solutionActived = false;
    int nbWallDestroyed = 0;
    bool bombExplosed = false;
};

} // namespace plumwick
