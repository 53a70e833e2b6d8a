#pragma once

#include "runtime/graphics/Geometry.h"
#include "support/CampaignPlayer.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace plumwick {

class Dice;

// Gives the game random input, in changing moods: frantic or patient, blind or skilled enough to win levels.
// It also upsets the game's surroundings: the lifecycle, the network, the calendar and the sandbox.
class Monkey {
public:
    Monkey(const std::unique_ptr<HeadlessGame>& game, Dice& dice) : m_game(game), m_dice(dice) {}

    // One input, and the pause after it.
    void act();

    // The screens, popups and dialogues that it has met, by linkage name.
    const std::set<std::string>& screensSeen() const { return m_screensSeen; }
    // Its last inputs and what is on the screen now, for the message of a failure.
    std::string describe() const;

private:
    struct Mood {
        int longestPause = 0;
        // The share of sensible taps, in percent.
        int skill = 0;
        int inputsLeft = 0;
    };

    void changeMood();
    void actAtRandom();

    void tap(Point position);
    void tapTwice();
    void drag();
    void pressKey();
    void tapSensibly();
    void tapNextTileOfSolution();

    void switchLifecycle();
    void switchNetwork();
    void jumpCalendar();
    void upsetSandbox();

    Point anyPoint();
    // On something that listens for taps, if there is any.
    Point aimedPoint();
    void note(const std::string& input);

    const std::unique_ptr<HeadlessGame>& m_game;
    Dice& m_dice;
    CampaignPlayer m_player{m_game};
    Mood m_mood;
    std::deque<std::string> m_trail;
    std::set<std::string> m_screensSeen;
};

} // namespace plumwick
