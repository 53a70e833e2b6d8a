#pragma once

#include "client/controller/gameplay/CTqGameplay.h"
#include "client/data/CScoreClient.h"
#include "client/display/level/CGuiGame.h"
#include "client/display/level/CLevelView.h"
#include "support/BoardPlayer.h"
#include "support/PlayerTest.h"

#include <string>
#include <vector>

namespace plumwick {

// A test of the board, the HUD and the rules together, without the level's cards and popups.
class BoardTest : public PlayerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts play on a board drawn as rows of cells with spaces between them. A cell is "." for none, "#" for
    // a wall, or a face; the face may be followed by one of "^>v<" for a cannon, or by "b" for a bomb or "i"
    // for ice, and a counter.
    void deal(const std::vector<std::string>& rows, const std::vector<int>& solution = {});
    void start(const CLevelData& grid, const CSolutionData& solution);

    // Starts the game again in another language.
    void speak(const std::string& language);

    static CScoreClient& score() { return CScoreClient::getInstance(); }
    // The board as it stands, drawn as for `deal`: counters at their present value, thawed tiles plain.
    static std::vector<std::string> drawing();
    // The cells of the tiles that carry such a clip, in reading order.
    static std::vector<Cell> cellsShowing(const std::string& symbol);
    // The sounds since last asked whose names begin so.
    std::vector<std::string> sounds(const std::string& prefix);

    // Set its objective or boosters before `deal`.
    CLevelDescClient desc;
    BoardPlayer board{game};
    Ref<CLevelView> view;
    Owned<CGuiGame> hud;
    Owned<CTqGameplay> rules;
    int endings = 0;

private:
    void loadMovies();
    void clearBoard();
};

void PrintTo(const Cell& cell, std::ostream* out);

} // namespace plumwick
