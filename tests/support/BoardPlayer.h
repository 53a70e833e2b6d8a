#pragma once

#include "client/controller/gameplay/rules/CellGrid.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace plumwick {

class CLevelDescClient;
class CLevelView;
class CTileView;
class HeadlessGame;

// Plays whichever board is on the stage, by real taps. Its steps throw when the board does not do what they
// wait for.
//
//     BoardPlayer board{game};
//     board.playSolution(level);
class BoardPlayer {
public:
    // Keeps the fixture's own pointer, so it still works after a restart.
    explicit BoardPlayer(const std::unique_ptr<HeadlessGame>& game) : m_game(game) {}

    static CLevelView& view();
    static CTileView& tile(Cell cell);
    // The cells of the stored solution, in the order of the taps.
    static std::vector<Cell> solutionOf(const CLevelDescClient& level);

    // Play has begun, and is neither paused nor decided.
    static bool isRunning();
    // It is running, no move is in progress and nothing covers the board.
    static bool takesTaps();

    // At once, whatever the board is doing.
    void tap(Cell cell) const;
    void waitUntilOpen() const;
    // Until the move in progress has opened the board again, or has ended the play.
    void settle() const;
    // Each tap waits for the board, and the last one for its consequences.
    void play(const std::vector<Cell>& cells) const;
    // Leaves out the tiles that have gone already, such as those a tutorial has joined.
    void playSolution(const CLevelDescClient& level) const;

private:
    const std::unique_ptr<HeadlessGame>& m_game;
};

} // namespace plumwick
