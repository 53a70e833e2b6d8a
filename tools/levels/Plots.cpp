/*
 * Draws the campaign as SVG by joining strings: small helpers write the markup, and the two plots
 * decide where things go. SVG paints in the order of the text, so what is appended later covers
 * what came before, and backgrounds have to come first. The difficulty plot gives each level a
 * slot of fixed width on a common axis, while the contact sheet gives each board a place in rows
 * of ten. Story and chapter numbers count from 1, which the sums for positions allow for.
 */
#include "levels/Plots.h"

#include <fmt/format.h>

#include <array>

namespace plumwick::levels {

namespace {

using fmt::format;

constexpr auto INK = "#4A2138";
constexpr auto PAPER = "#FFF9EC";
constexpr auto SHADE = "#F1E4CB";
constexpr auto RANDOM_COLOUR = "#B5367F";
constexpr auto CAREFUL_COLOUR = "#5BA88C";
// Looked up by face number less one, so the nine colours serve faces 1 to 9. A higher face makes
// `at` throw.
constexpr std::array FACE_COLOURS{"#7FC4F0", "#F58FA8", "#FFFFFF", "#C4B8AE", "#FFD84D",
                                  "#C49AE8", "#FFA45C", "#8EDB7A", "#6FE0D0"};

constexpr int PLOT_LEFT = 50;
constexpr int PLOT_TOP = 60;
constexpr int PLOT_HEIGHT = 300;
constexpr int LEVEL_PITCH = 10;

constexpr int CELL = 20;
constexpr int BOARDS_PER_ROW = 10;
constexpr int BOARD_WIDTH = (MAX_WIDTH + 1) * CELL;
// The two spare rows are 40 units and hold the caption. Tiles start 36 units down, so a board of
// full height ends 4 units above the next one.
constexpr int BOARD_HEIGHT = (MAX_HEIGHT + 2) * CELL;

std::string rectangle(int x, int y, int width, int height, const char* fill, int radius = 0)
{
    return format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"/>)"
                  "\n",
                  x, y, width, height, radius, fill);
}

std::string label(int x, int y, const std::string& text, int size = 12, const char* fill = INK)
{
    return format(R"(<text x="{}" y="{}" font-size="{}" fill="{}">{}</text>)"
                  "\n",
                  x, y, size, fill, text);
}

std::string picture(int width, int height, const std::string& body)
{
    // The anchor is inherited by the labels inside, so the x given to `label` is the middle of its
    // text and not its left edge.
    return format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif")"
                  R"( text-anchor="middle">)"
                  "\n{}{}</svg>\n",
                  width, height, rectangle(0, 0, width, height, PAPER), body);
}

int plotY(double share)
{
    // SVG counts y downwards, so the share is turned over. A share of 1 lands at 60, 0.25 at 60 +
    // 225 = 285, and 0 at 360.
    return PLOT_TOP + static_cast<int>((1 - share) * PLOT_HEIGHT);
}

std::string chapterBand(const Campaign& campaign, int chapter)
{
    constexpr int WIDTH = LEVELS_PER_CHAPTER * LEVEL_PITCH;
    const int left = PLOT_LEFT + (chapter - 1) * WIDTH;
    const double share = chapterMedian(campaign, chapter);
    // The band has to come first, or it would cover the median line. That line is 2 units high and
    // starts one unit up, so it is centred on its value.
    return rectangle(left, PLOT_TOP, WIDTH, PLOT_HEIGHT, chapter % 2 == 1 ? SHADE : PAPER) +
           rectangle(left, plotY(share) - 1, WIDTH, 2, INK) +
           label(left + WIDTH / 2, plotY(0) + 22, format("Chapter {}: median {:.0f} %", chapter, 100 * share),
                 11);
}

// The pointer to a member of `Grade` picks the player, so one function draws both curves. The
// points are joined in the order of the campaign, which therefore has to be in story order.
std::string curve(const Campaign& campaign, double Grade::*player, const char* colour)
{
    std::string points;
    std::string dots;
    for (const CampaignLevel& entry : campaign) {
        // The middle of the level's slot: story 1 lies at 50 + 10 - 5 = 55, story 2 at 65.
        const int x = PLOT_LEFT + entry.story * LEVEL_PITCH - LEVEL_PITCH / 2;
        const int y = plotY(entry.grade.*player);
        points += format("{},{} ", x, y);
        // A square of 6 with corners of radius 3 is a circle.
        dots += rectangle(x - 3, y - 3, 6, 6, colour, 3);
    }
    return format(R"(<polyline points="{}" fill="none" stroke="{}"/>)", points, colour) + "\n" + dots;
}

std::string tileAt(int x, int y, const Tile& tile)
{
    const auto square = [&](const char* fill, int inset, int radius) {
        return rectangle(x + inset, y + inset, CELL - 2 * inset, CELL - 2 * inset, fill, radius);
    };
    const auto mark = [&](const std::string& text, int size, const char* fill) {
        // The y of a text is its baseline, so a third of the size is added to bring the sign to
        // the middle of the cell.
        return label(x + CELL / 2, y + CELL / 2 + size / 3, text, size, fill);
    };
    // Tiles without a face have to leave here, because the colour below is looked up by face.
    if (!tile.hasFace())
        return square(tile.kind == Kind::Wall ? INK : SHADE, 0, 0);

    std::string slab = square(SHADE, 0, 0) + square(FACE_COLOURS.at(tile.face - 1), 1, 4);
    const std::string counter = std::to_string(tile.counter);
    switch (tile.kind) {
    case Kind::Cannon:
        // The value of the direction picks the arrow, so this list has to keep the order of that
        // enumeration.
        return slab + mark(std::array{"▲", "▶", "▼", "◀"}.at(static_cast<int>(tile.direction)), 16, "black");
    case Kind::Bomb:
        // A radius beyond half the side is cut down to half by SVG, which makes this a disc. Ice
        // gets radius 0 and stays square.
        return slab + square("#C81E1E", 3, CELL) + mark(counter, 10, "white");
    case Kind::Ice:
        return slab + square("#1E5AC8", 3, 0) + mark(counter, 10, "white");
    default:
        return slab;
    }
}

std::string boardAt(int x, int y, const CampaignLevel& entry)
{
    const Level& level = entry.level;
    const std::string goal = level.wallGoal > 0 ? format(", {} walls", level.wallGoal) : "";
    std::string body = label(x + BOARD_WIDTH / 2, y + 16, format("{} {}", entry.story, entry.name));
    body +=
        label(x + BOARD_WIDTH / 2, y + 30,
              format("{:.0f} % / {:.0f} %{}", 100 * entry.grade.random, 100 * entry.grade.careful, goal), 10);
    const int left = x + (BOARD_WIDTH - level.width * CELL) / 2;
    const int top = y + 36;
    for (int index = 0; index < level.cells(); ++index) {
        const Cell cell = level.cellAt(index);
        body += tileAt(left + cell.x * CELL, top + cell.y * CELL, level.tiles[index]);
    }
    return body;
}

} // namespace

std::string plotDifficulty(const Campaign& campaign)
{
    constexpr int WIDTH = PLOT_LEFT + LEVELS * LEVEL_PITCH + 20;
    std::string body = label(WIDTH / 2, 24, "Share of plays won, level by level", 16);
    body += label(WIDTH / 2 - 90, 46, "● random player", 13, RANDOM_COLOUR);
    body += label(WIDTH / 2 + 90, 46, "● careful player", 13, CAREFUL_COLOUR);
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter)
        body += chapterBand(campaign, chapter);
    // Drawn after the bands, which would otherwise hide the lines.
    for (int percent = 0; percent <= 100; percent += 20) {
        const int y = plotY(percent / 100.0);
        body += rectangle(PLOT_LEFT, y, LEVELS * LEVEL_PITCH, 1, "#DCCBB0");
        body += label(PLOT_LEFT / 2, y + 4, format("{} %", percent));
    }
    body += curve(campaign, &Grade::careful, CAREFUL_COLOUR) + curve(campaign, &Grade::random, RANDOM_COLOUR);
    return picture(WIDTH, plotY(0) + 40, body);
}

std::string plotBoards(const Campaign& campaign)
{
    std::string body;
    for (const CampaignLevel& entry : campaign) {
        // Story 12 has place 11, which is the second column of the second row.
        const int place = entry.story - 1;
        body += boardAt(place % BOARDS_PER_ROW * BOARD_WIDTH, place / BOARDS_PER_ROW * BOARD_HEIGHT, entry);
    }
    // Rounds the number of rows up: 10 levels would need (10 - 1) / 10 + 1 = 1 row, and 11 would
    // need 2.
    return picture(BOARDS_PER_ROW * BOARD_WIDTH, ((LEVELS - 1) / BOARDS_PER_ROW + 1) * BOARD_HEIGHT, body);
}

} // namespace plumwick::levels
