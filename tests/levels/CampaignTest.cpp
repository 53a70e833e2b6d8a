// What the campaign promises, checked on the files that ship.
#include "levels/Campaign.h"

#include "levels/Generator.h"
#include "levels/LevelFiles.h"
#include "levels/Play.h"
#include "levels/Solver.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace plumwick::levels {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// The build supplies this path, so the tests read the files in the source tree.
const std::filesystem::path PROJECT = PLUMWICK_SOURCE_DIR;
const std::filesystem::path RESOURCES = PROJECT / "data/resource";

class CampaignFiles : public testing::Test {
protected:
    // Runs anew for each test, so changes to the levels stay within one test. Failures use EXPECT
    // because the ASSERT macros return from the function, which a constructor does not allow.
    CampaignFiles()
    {
        EXPECT_TRUE(m_map.load_file((RESOURCES / "map/map.xml").c_str()));
        for (int story = 1; story <= LEVELS; ++story) {
            // The level file gives board and solution. The number of walls to destroy stands in
            // the map, so it is copied over before any play or comparison.
            SolvedLevel& solved = m_levels[story] = readLevel(RESOURCES, story);
            if (objective(story) == "destroyWall")
                solved.level.wallGoal = number(levelNode(story), "achievements/achievement/@value");
        }
    }

    // Takes any XPath expression, sums included, relative to the node. A path that matches nothing
    // gives an empty text.
    static std::string text(pugi::xml_node node, const std::string& path)
    {
        return pugi::xpath_query(path.c_str()).evaluate_string(node);
    }

    // Throws on an empty text, so a missing attribute fails the test and does not pass for 0.
    static int number(pugi::xml_node node, const std::string& path) { return std::stoi(text(node, path)); }

    pugi::xml_node find(const std::string& element, int story) const
    {
        return m_map.select_node(("//" + element + "[@id_story=" + std::to_string(story) + "]").c_str())
            .node();
    }

    pugi::xml_node levelNode(int story) const { return find("level", story); }
    std::string objective(int story) const
    {
        return text(levelNode(story), "achievements/achievement/@type");
    }

    // The map is ordered by story and so is the result: front() is the first level with the kind,
    // back() the last.
    std::vector<int> storiesWith(Kind kind) const
    {
        std::vector<int> stories;
        for (const auto& [story, solved] : m_levels) {
            if (solved.level.count(kind) > 0)
                stories.push_back(story);
        }
        return stories;
    }

    // How often the stored solution's paths turn.
    std::multiset<int> turnsOf(int story) const
    {
        // Keeps equal counts apart and sorts them, so *rbegin() is the most turns any path of the
        // solution takes.
        std::multiset<int> turns;
        Play play(m_levels.at(story).level);
        for (const Move move : m_levels.at(story).solution) {
            // The path must be asked for before the join, which takes the two tiles off the board.
            // value() throws if the stored move has no path.
            turns.insert(play.pathOf(move).value().turns());
            play.join(move);
        }
        return turns;
    }

    pugi::xml_document m_map;
    std::map<int, SolvedLevel> m_levels;
};

// The board as text, mirrored as asked, with its faces numbered in order of appearance.
std::string fingerprint(const Level& level, bool flipX, bool flipY)
{
    // The width comes first so that a board of 4 by 3 cannot match one of 3 by 4 with the same run
    // of cells.
    std::string print = std::to_string(level.width) + ":";
    // A new face gets the next number, a known one keeps its own: faces 5, 5, 2 print as 001.
    // Boards that differ only in their choice of pictures therefore print alike. Bombs, ice and
    // cannons count by their face alone.
    std::map<int, std::size_t> faces;
    for (int index = 0; index < level.cells(); ++index) {
        const Cell cell = level.cellAt(index);
        const Tile& tile = level.tiles[level.indexOf(
            {flipX ? level.width - 1 - cell.x : cell.x, flipY ? level.height - 1 - cell.y : cell.y})];
        if (tile.hasFace())
            print += std::to_string(faces.emplace(tile.face, faces.size()).first->second);
        else
            print += tile.kind == Kind::Wall ? '#' : '.';
    }
    return print;
}

TEST_F(CampaignFiles, EverySolutionWinsWithinTheTapLimit)
{
    for (const auto& [story, solved] : m_levels) {
        SCOPED_TRACE(levelId(story));
        // A replay refuses a cell named twice, so this many moves name every tile once.
        EXPECT_EQ(2 * std::ssize(solved.solution), solved.level.faceTiles());
        // Empty when a move is refused, so this has to be checked before the play is read.
        const auto play = replay(solved.level, solved.solution);
        ASSERT_TRUE(play);
        EXPECT_TRUE(play->isWon());
        EXPECT_LE(play->taps(), number(levelNode(story), "scores_steps/score_step[@id=3]/@value"));
    }
}

TEST_F(CampaignFiles, BoardsFitTheArtAndGrowLarge)
{
    for (const auto& [story, solved] : m_levels) {
        SCOPED_TRACE(levelId(story));
        const Level& level = solved.level;
        // Stories 46 and 61 bring in bombs and ice on small boards, so they are exempt: story 47
        // needs 36 face tiles, story 46 only 6.
        const bool late = story > 45 && story != 46 && story != 61;
        EXPECT_THAT(level.width, AllOf(Ge(3), Le(7)));
        EXPECT_THAT(level.height, AllOf(Ge(3), Le(10)));
        EXPECT_THAT(level.faceTiles(), AllOf(Ge(late ? 36 : 6), Le(50)));
        EXPECT_TRUE(std::ranges::all_of(level.tiles, [](const Tile& tile) {
            return !tile.hasFace() || (tile.face >= 1 && tile.face <= 9);
        }));
    }
}

TEST_F(CampaignFiles, TheFirstLevelsTeachOnePathEach)
{
    EXPECT_EQ(m_levels[1].level.width, 4);
    EXPECT_EQ(m_levels[1].level.height, 3);
    // Three pairs at two taps each make 6, so the first level leaves no tap to spare.
    EXPECT_EQ(number(levelNode(1), "scores_steps/score_step[@id=3]/@value"), 6);
    // Three straight paths first, then at most one turn in level 2 and two in level 3.
    EXPECT_EQ(turnsOf(1), (std::multiset{0, 0, 0}));
    EXPECT_EQ(*turnsOf(2).rbegin(), 1);
    EXPECT_EQ(*turnsOf(3).rbegin(), 2);
}

TEST_F(CampaignFiles, EachNoveltyArrivesOnTimeOnASmallBoardAndComesBack)
{
    struct Novelty {
        Kind kind;
        int firstStory;
        std::size_t fewestLevels;
    };
    for (const auto [kind, firstStory, fewestLevels] :
         {Novelty{Kind::Wall, 4, 75}, {Kind::Cannon, 9, 30}, {Kind::Bomb, 46, 25}, {Kind::Ice, 61, 8}}) {
        const std::vector<int> stories = storiesWith(kind);
        // Stops here if there are too few, so front() and back() are not called on an empty list.
        ASSERT_GE(stories.size(), fewestLevels);
        EXPECT_EQ(stories.front(), firstStory);
        // The last level with the novelty must lie in the last chapter, so nothing is introduced
        // and then dropped.
        EXPECT_EQ(chapterOf(stories.back()), CHAPTERS);
    }
    for (int story = 1; story <= 31; ++story)
        EXPECT_EQ(objective(story), story == 31 ? "destroyWall" : "clearBoard") << story;
    // Story 31 is among them because it is the first whose goal is to destroy walls.
    for (const int story : {4, 9, 31, 46, 61})
        EXPECT_LE(m_levels[story].level.faceTiles(), 16) << story;
}

TEST_F(CampaignFiles, CannonsMatter)
{
    for (const int story : storiesWith(Kind::Cannon)) {
        const auto& [level, solution] = m_levels[story];
        // The walls destroyed must equal the cannons on the board, so a stored solution that
        // wastes a shot falls short.
        EXPECT_EQ(replay(level, solution).value().wallsDestroyed(), level.count(Kind::Cannon)) << story;
    }
    // The levels whose tutorials explain cannons cannot be won without them.
    for (const int story : {9, 11, 16})
        EXPECT_FALSE(solve(withoutCannons(m_levels[story].level))) << story;
}

TEST_F(CampaignFiles, BombsMatterAndAreTheObjective)
{
    for (const auto& [story, solved] : m_levels) {
        // Compares two truths, so it fails both for a bomb without the objective and for the
        // objective without a bomb.
        EXPECT_EQ(objective(story) == "bombes", solved.level.count(Kind::Bomb) > 0) << story;
        for (const Tile& tile : solved.level.tiles) {
            // A board of 20 face tiles is cleared in 20 taps, and a bomb lasts up to the tap that
            // equals its counter. One with 20 or more could be left for last and would put no
            // pressure on the player.
            const bool canWaitUntilLast = tile.kind == Kind::Bomb && tile.counter >= solved.level.faceTiles();
            EXPECT_FALSE(canWaitUntilLast) << story;
        }
    }
}

TEST_F(CampaignFiles, NoBoardRepeatsAnother)
{
    std::map<std::string, int> seen;
    for (const auto& [story, solved] : m_levels) {
        for (const bool flipX : {false, true}) {
            // emplace keeps the first story that had this print and returns it. A symmetrical
            // board meets itself and passes, while a board that mirrors an earlier one gets that
            // story's number and fails.
            for (const bool flipY : {false, true})
                EXPECT_EQ(seen.emplace(fingerprint(solved.level, flipX, flipY), story).first->second, story);
        }
    }
}

TEST_F(CampaignFiles, DifficultyRisesAndYieldsToThought)
{
    Campaign campaign;
    std::map<int, int> easyLevels;
    for (const auto& [story, solved] : m_levels) {
        const Grade result = grade(solved.level);
        campaign.push_back({story, "", solved.level, result});
        // Adds 1 for a level that random play wins more than 7 times in 10, otherwise 0.
        easyLevels[chapterOf(story)] += result.random > 0.7;
        EXPECT_GE(result.random, story <= 3 ? 0.9 : 0.01) << story;
        // Careful play must win at least 45 in 100, and no less often than random play on the same
        // level.
        EXPECT_GE(result.careful, std::max(0.45, result.random)) << story;
    }
    EXPECT_GE(chapterMedian(campaign, 1), 0.6);
    EXPECT_LE(chapterMedian(campaign, 3), 0.3);
    EXPECT_LE(chapterMedian(campaign, 6), 0.1);
    for (int chapter = 2; chapter <= CHAPTERS; ++chapter) {
        // Medians may stay level from one chapter to the next but must not rise.
        EXPECT_LE(chapterMedian(campaign, chapter), chapterMedian(campaign, chapter - 1)) << chapter;
        EXPECT_LE(easyLevels[chapter], 3) << chapter;
    }
}

TEST_F(CampaignFiles, EachLevelOpensTheNext)
{
    pugi::xml_document stories;
    ASSERT_TRUE(stories.load_file((RESOURCES / "openGraph/openGraph.xml").c_str()));

    std::string lastWon;
    for (int story = 1; story <= LEVELS; ++story) {
        const pugi::xml_node level = levelNode(story);
        // The first level of a later chapter is opened by the chapter itself, two nodes above it.
        // The others are opened by what the level before them gave.
        const bool opensChapter = story > 1 && placeInChapter(story) == 1;
        EXPECT_EQ(text(level, "conditions/condition/@valueS"),
                  opensChapter ? text(level, "../../@id") : lastWon);
        // Winning the first step must give the level's own id, which the next round expects as its
        // condition.
        lastWon = text(level, "rewards//step[@step_id=1]/reward[@type='level']/@valueS");
        EXPECT_EQ(lastWon, text(level, "@id"));
        // Joined as text, because the path operator would drop RESOURCES in front of a path that
        // begins with a slash.
        EXPECT_TRUE(std::filesystem::exists(RESOURCES.string() + text(level, "@path"))) << story;
        EXPECT_NE(text(stories, "//openGraph[@type='level'][@id='" + lastWon + "']/@urlOG"), "");
    }
}

TEST_F(CampaignFiles, EveryBarrierOpensByBadgesByWaitingOrForAWeeksBonuses)
{
    constexpr int DAY = 24 * 60 * 60;
    // The sum is 13, and 7 * 13 / 6 is cut to 15 by integer division.
    constexpr int WEEK_OF_BONUSES = 7 * (1 + 1 + 1 + 2 + 3 + 5) / 6;

    for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
        SCOPED_TRACE(chapter);
        const pugi::xml_node node = find("chapter", chapter);
        const std::string badge = "[@type='badge'][@valueS='" + chapterId(chapter) + "']/@qty";
        // The barrier may ask for no more badges than all steps of all levels in its chapter give
        // together, or badges alone could not open it.
        EXPECT_THAT(number(node, "barriers/barrier/conditions/condition" + badge),
                    AllOf(Ge(1), Le(number(node, "sum(levels//step/reward" + badge + ")"))));
        EXPECT_EQ(text(node, "barriers/barrier/rewards/reward[@type='chapter']/@valueS"),
                  chapterId(chapter + 1));

        const std::string task = text(node, "tasks/task/@id");
        EXPECT_THAT(task, testing::StartsWith(chapterId(chapter) + "_"));
        // The task that counts the waiting time comes with the first step of the chapter's
        // fifteenth level.
        EXPECT_EQ(text(node, "levels/level[15]//step[@step_id=1]/reward[@type='task']/@valueS"), task);
        EXPECT_THAT(number(node, "tasks/task/@duration"), AllOf(Ge(1), Le(DAY)));
        EXPECT_THAT(number(node, "tasks/task/accelerate_costs/cost/@qty"), AllOf(Ge(1), Le(WEEK_OF_BONUSES)));
    }
}

// Dealing takes about a second a level, so every design is compared with its board but only some are dealt.
TEST_F(CampaignFiles, AreWhatTheDesignsMake)
{
    // Split by what a design draws, kind and direction, and what dealing adds, face and counter.
    // The first can be checked without dealing.
    const auto shapeOf = [](const Tile& tile) { return std::pair(tile.kind, tile.direction); };
    const auto dealOf = [](const Tile& tile) { return std::pair(tile.face, tile.counter); };

    for (const Design& design : readAllDesigns(PROJECT / "tools/levels/designs")) {
        SCOPED_TRACE(design.name);
        const Level& shipped = m_levels[design.story].level;
        EXPECT_EQ(design.layout.wallGoal, shipped.wallGoal);
        EXPECT_TRUE(std::ranges::equal(design.layout.tiles, shipped.tiles, {}, shapeOf, shapeOf));
        if (std::set{3, 9, 31, 46, 61}.contains(design.story)) {
            // Holds only if dealing the same design gives the same faces and counters each time.
            EXPECT_TRUE(std::ranges::equal(generate(design).level.tiles, shipped.tiles, {}, dealOf, dealOf));
        }
    }
}

} // namespace
} // namespace plumwick::levels
