// A level as the level maker sees it: a grid of tiles and the number of walls that must fall, with the
// moves that win it. Cells are named by their index, row times width plus column, as in solution files.
#pragma once

#include "client/controller/gameplay/rules/Cannon.h"

#include <algorithm>
#include <string>
#include <vector>

namespace plumwick::levels {

constexpr int CHAPTERS = 6;
constexpr int LEVELS_PER_CHAPTER = 15;
constexpr int LEVELS = CHAPTERS * LEVELS_PER_CHAPTER;

constexpr int MIN_SIDE = 3;
constexpr int MAX_WIDTH = 7;
constexpr int MAX_HEIGHT = 10;
constexpr int MAX_FACE_TILES = 50;
constexpr int FACES = 9;
constexpr int TAPS_PER_MOVE = 2;

enum class Kind { Empty, Wall, Plain, Cannon, Bomb, Ice };

struct Tile {
    Kind kind = Kind::Empty;
    int face = 0;
    CannonDirection direction = CannonDirection::Up;
    int counter = 0; // taps until a bomb explodes or ice thaws

    bool hasFace() const { return kind != Kind::Empty && kind != Kind::Wall; }
};

// Two cells in the order in which they are tapped.
struct Move {
    int first = 0;
    int second = 0;
};

using Solution = std::vector<Move>;

struct Level {
    int width = 0;
    int height = 0;
    std::vector<Tile> tiles;
    int wallGoal = 0;

    int cells() const { return width * height; }
    Cell cellAt(int index) const { return {index % width, index / width}; }
    int indexOf(Cell cell) const { return cell.y * width + cell.x; }
    int count(Kind kind) const { return static_cast<int>(std::ranges::count(tiles, kind, &Tile::kind)); }
    int faceTiles() const { return static_cast<int>(std::ranges::count_if(tiles, &Tile::hasFace)); }
    int pairs() const { return faceTiles() / 2; }
};

struct SolvedLevel {
    Level level;
    Solution solution;
};

// Story numbers count the levels from 1 across all chapters.
int chapterOf(int story);
int placeInChapter(int story);
std::string chapterId(int chapter);
std::string levelId(int story);

// The fewest taps that clear the board, and one slip for every ten pairs.
int tapLimit(const Level& level);

// The same board with plain tiles in place of its cannons, to find out whether they are needed.
Level withoutCannons(Level level);

} // namespace plumwick::levels
