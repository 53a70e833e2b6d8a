#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace plumwick {

class HeadlessGame;

// Plays the whole game by real taps, as a player who makes no mistakes and turns down every offer. It looks
// at the screen before each tap, so it can take over anywhere. Its steps throw when they get nowhere.
//
//     CampaignPlayer player{game};
//     while (player.hasLevelsLeft()) {
//         player.winNextLevel();
//     }
class CampaignPlayer {
public:
    // Keeps the caller's own pointer, so it still works after a restart.
    explicit CampaignPlayer(const std::unique_ptr<HeadlessGame>& game) : m_game(game) {}

    // The map takes taps, and nothing lies over it.
    static bool isOnIdleMap();
    static bool hasLevelsLeft();

    // From any screen, the intro included. A level in progress is given up.
    void reachMap() const;
    // From any screen to the level's board, its tutorial passed. A barrier that is still shut is waited out.
    void enterLevel(int story) const;
    // The same, and on through the stored solution until the board is clear.
    void winLevel(int story) const;
    // Wins the first level that is not won yet, and returns to the map.
    void winNextLevel() const;

    // Closes popups, sheets and dialogues, and waits, until the condition holds. It never leaves a level.
    void passUntil(const std::function<bool()>& condition, std::string_view goal) const;
    // Gives one tap to whatever lies topmost and has a way on or out. False if nothing has.
    bool tapWayOn() const;
    bool tapIfReachable(std::string_view path) const;

private:
    enum class Board { KEPT, GIVEN_UP };

    void passUntil(const std::function<bool()>& condition, std::string_view goal, Board board) const;
    void travelTo(int chapter) const;
    void openBarrierOf(int chapter) const;

    const std::unique_ptr<HeadlessGame>& m_game;
};

} // namespace plumwick
