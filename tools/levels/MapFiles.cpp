/*
 * Builds the campaign map and the table of story objects as XML in memory, then hands each to
 * saveXml. For each chapter writeMap adds the levels, then the barrier and its task. These parts
 * are tied together only by id strings: the last level of a chapter grants the task, the barrier
 * grants the next chapter, and the first level there asks for that chapter. The ids therefore have
 * to come from the same functions on both sides. The fixed tables are indexed by chapter or place
 * minus one.
 */
#include "levels/MapFiles.h"

#include "levels/LevelFiles.h"

#include <array>
#include <cctype>

namespace plumwick::levels {

namespace {

using pugi::xml_node;
using std::to_string;

// The three ways past the end of a chapter. A chapter holds 45 badges, and a week of daily bonuses is
// worth 15 PlumCash on average.
struct Barrier {
    // The least number of the chapter's badges that meets the barrier's condition.
    int badges;
    // Written to the map in seconds: 4 hours become 14400.
    int hours;
    // The price in hard currency for ending the countdown early.
    int price;
};

// One row per chapter, the first for chapter 1, which asks for 30 of 45 badges, or two per level
// on average. If CHAPTERS grows, add rows here: rows left out are filled with zeros and still
// compile.
constexpr std::array<Barrier, CHAPTERS> BARRIERS{
    {{30, 1, 5}, {32, 4, 7}, {34, 8, 9}, {36, 12, 11}, {38, 24, 13}, {40, 24, 14}}};

struct Spot {
    int x;
    int y;
};

// Where assets/movies/map/page.movie has the houses and the zeppelin. The game itself goes by the movie.
constexpr std::array<Spot, LEVELS_PER_CHAPTER> SLOTS{{{545, 262},
                                                      {398, 246},
                                                      {250, 256},
                                                      {108, 292},
                                                      {150, 438},
                                                      {295, 412},
                                                      {440, 402},
                                                      {585, 442},
                                                      {535, 580},
                                                      {390, 560},
                                                      {245, 576},
                                                      {104, 596},
                                                      {84, 738},
                                                      {226, 772},
                                                      {380, 778}}};
constexpr Spot BARRIER_SPOT{578, 719};

// This needs an entry per chapter too. A missing one would be a null pointer, from which
// addChapter would build a std::string.
constexpr std::array<const char*, CHAPTERS> LANDSCAPES{"orchard", "harbour", "desert",
                                                       "snow",    "mine",    "city"};

constexpr int SKIP_PRICE = 15;
constexpr int SOLUTION_PRICE = 30;
constexpr int TASK_XP = 10;
// Splits the 15 levels of a chapter into three groups, each with its own background.
constexpr int LEVELS_PER_BACKGROUND = 5;
constexpr int LEVEL_TUNES = 6;

// The story table leaves room for two more chapters, and so for a seventh boss.
constexpr int STORY_CHAPTERS = 8;
constexpr int STORY_BOSSES = 7;

// Rewards, costs and conditions share this shape. The element is returned so that callers can add
// what only some of them have, such as a percentage or an operator.
xml_node addQuantity(xml_node list, const char* name, const char* type, const std::string& key,
                     int quantity = 1)
{
    return addElement(list, name, {{"type", type}, {"valueS", key}, {"qty", to_string(quantity)}});
}

void addReward(xml_node list, const char* type, const std::string& key, int quantity = 1)
{
    addQuantity(list, "reward", type, key, quantity).append_attribute("percentage") = 100;
}

void addPrice(xml_node parent, const char* list, int price)
{
    addQuantity(addElement(parent, list), "cost", "currency", "hardcurrency", price);
}

// The game finds a task's chapter in the part of its id before the underscore.
std::string taskId(int chapter)
{
    return chapterId(chapter) + "_task";
}

// A chapter's own tune opens and closes it; the others take turns in between.
std::string tuneOf(int story)
{
    const int place = placeInChapter(story);
    // Odd places get shift 0, the chapter's own tune. Even places 2 to 10 get shifts 1 to 5, then
    // place 12 starts again at 1. As the shift stays below LEVEL_TUNES, an even place never gets
    // the chapter's own tune. In chapter 6, place 2 gives (5 + 1) % 6 + 1 = 1.
    const int shift = place % 2 == 1 ? 0 : (place / 2 - 1) % (LEVEL_TUNES - 1) + 1;
    return "zic_game_" + to_string((chapterOf(story) - 1 + shift) % LEVEL_TUNES + 1);
}

void addUnlockCondition(xml_node element, int story)
{
    // The first story gets no conditions element, as no level comes before it.
    if (story == 1)
        return;
    const xml_node conditions = addElement(element, "conditions");
    // Story 16 opens a chapter and asks for chap2, which the barrier of chapter 1 grants. Story 17
    // asks for the level before it, chap2_1.
    if (placeInChapter(story) == 1)
        addQuantity(conditions, "condition", "chapter", chapterId(chapterOf(story)));
    else
        addQuantity(conditions, "condition", "level", levelId(story - 1));
}

void addRewards(xml_node element, int story)
{
    const xml_node steps = addElement(addElement(element, "rewards"), "steps_rewards");
    const auto addStep = [&](const char* id) { return addElement(steps, "step", {{"step_id", id}}); };
    const auto addBadge = [&](xml_node step, const char* badge, int xp) {
        // Each of the three steps grants one badge of the chapter, which makes 3 * 15 = 45 per
        // chapter, the total that the barriers draw on.
        addReward(step, "badge", chapterId(chapterOf(story)));
        addReward(step, badge, levelId(story));
        addReward(step, "xp", "xp", xp);
    };

    const xml_node firstWin = addStep("1");
    // This is the reward that the next level's unlock condition names.
    addReward(firstWin, "level", levelId(story));
    addBadge(firstWin, "badgeBase", 1);
    // Skipping a level grants this step alone, and must start the countdown too.
    if (placeInChapter(story) == LEVELS_PER_CHAPTER)
        addReward(firstWin, "task", taskId(chapterOf(story)));
    // The step ids 1 to 3 are the same as those of the score steps in addLevel; keep the two lists
    // in line.
    addBadge(addStep("2"), "badgeBooster", 4);
    addBadge(addStep("3"), "badgeHit", 10);
}

void addObjective(xml_node element, const Level& level)
{
    const char* type = "clearBoard";
    // A bomb decides the type even if the level also has a wall goal. The value is the wall goal
    // but at least 1, so a level without one still gets an objective of 1.
    if (level.count(Kind::Bomb) > 0)
        type = "bombes";
    else if (level.wallGoal > 0)
        type = "destroyWall";
    addElement(addElement(element, "achievements"), "achievement",
               {{"type", type}, {"value", to_string(std::max(1, level.wallGoal))}});
}

void addLevel(xml_node levels, const CampaignLevel& entry)
{
    const int story = entry.story;
    // Places 1 to 5 give background 1, places 6 to 10 give 2 and places 11 to 15 give 3.
    const int background = (placeInChapter(story) - 1) / LEVELS_PER_BACKGROUND + 1;
    const Spot slot = SLOTS.at(placeInChapter(story) - 1);
    // The level's own name appears only in this XML comment, for people reading the file. The
    // title attribute is the same for each level.
    levels.append_child(pugi::node_comment).set_value((" " + entry.name + " ").c_str());
    const xml_node element =
        addElement(levels, "level",
                   {{"id", levelId(story)},
                    {"id_story", to_string(story)},
                    {"title", "OG_LEVEL_TITLE"},
                    {"desc", "OG_LEVEL_DESC"},
                    {"path", gridPath(story)},
                    {"gameplay", "standard"},
                    {"bg", "GAME_BG_" + to_string(chapterOf(story)) + "_" + to_string(background)},
                    {"sound", tuneOf(story)},
                    {"setTiles", "TILE_PROPS_1"},
                    {"nbHits", "0"},
                    {"icon", ""},
                    {"x", to_string(slot.x)},
                    {"y", to_string(slot.y)}});
    addUnlockCondition(element, story);
    addPrice(element, "solution_costs", SOLUTION_PRICE);

    const xml_node scores = addElement(element, "scores_steps");
    addElement(scores, "score_step", {{"id", "1"}, {"value", "1"}});
    addElement(scores, "score_step", {{"id", "2"}, {"value", "1"}});
    // Only the third step depends on the board: 20 pairs give 2 * (20 + 2) = 44 taps.
    addElement(scores, "score_step", {{"id", "3"}, {"value", to_string(tapLimit(entry.level))}});
    addRewards(element, story);

    const xml_node costs = addElement(element, "costs");
    // The launch cost is written out with a quantity of 0.
    addQuantity(addElement(costs, "launch_costs"), "cost", "energy", "energy", 0);
    addPrice(costs, "buy_costs", SKIP_PRICE);

    const xml_node boosts = addElement(element, "boosts");
    addElement(addElement(boosts, "inGame"), "boost", {{"id", "boost_hint"}});
    addElement(addElement(boosts, "endGame"), "boost", {{"id", "boost_end"}});
    addObjective(element, entry.level);
}

void addBarrierAndTask(xml_node element, int chapter)
{
    // at() throws std::out_of_range for a chapter without a row.
    const Barrier& terms = BARRIERS.at(chapter - 1);
    const xml_node barrier = addElement(addElement(element, "barriers"), "barrier",
                                        {{"id", chapterId(chapter) + "_barrier"},
                                         {"icon", ""},
                                         {"x", to_string(BARRIER_SPOT.x)},
                                         {"y", to_string(BARRIER_SPOT.y)}});
    addQuantity(addElement(barrier, "conditions"), "condition", "badge", chapterId(chapter), terms.badges)
        .append_attribute("operator") = ">=";
    // The first level of the next chapter asks for exactly this id in addUnlockCondition.
    addReward(addElement(barrier, "rewards"), "chapter", chapterId(chapter + 1));

    // Paying takes the whole countdown off.
    const std::string seconds = to_string(terms.hours * 60 * 60);
    // The id must equal the one that addRewards grants with the chapter's last level, or the
    // countdown would never be handed out. Duration and gain delay get the same number of seconds,
    // 86400 for 24 hours.
    const xml_node task = addElement(addElement(element, "tasks"), "task",
                                     {{"id", taskId(chapter)},
                                      {"name", "BARRIER_TITLE"},
                                      {"desc", "BARRIER_DESC"},
                                      {"posMapX", to_string(BARRIER_SPOT.x)},
                                      {"posMapY", to_string(BARRIER_SPOT.y)},
                                      {"icon", ""},
                                      {"image", ""},
                                      {"duration", seconds},
                                      {"gainDelay", seconds}});
    addReward(addElement(task, "rewards"), "xp", "xp", TASK_XP);
    addPrice(task, "accelerate_costs", terms.price);
}

xml_node addChapter(xml_node chapters, int chapter)
{
    const std::string number = to_string(chapter);
    const std::string landscape = LANDSCAPES.at(chapter - 1);
    // The element is returned so that writeMap can hang the levels, the barrier and the task below
    // it.
    return addElement(chapters, "chapter",
                      {{"id", chapterId(chapter)},
                       {"id_story", number},
                       {"title", "OG_CHAPTER_TITLE"},
                       {"desc", "OG_CHAPTER_DESC"},
                       {"mapGraph", "MAP_BG_" + number},
                       {"sound", "zic_map_" + number},
                       {"x", "0"},
                       {"y", "0"},
                       {"icon", "boss_" + number},
                       {"url", "assets/drawings/map/" + landscape + ".svg"}});
}

xml_node addRoot(pugi::xml_document& document)
{
    // The note goes in before the data element. saveXml later puts the XML declaration above both.
    document.append_child(pugi::node_comment).set_value(" Written by plumwick-levels: see docs/levels.md. ");
    return addElement(document, "data");
}

std::string upperCase(std::string text)
{
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

void writeMap(const std::filesystem::path& resources, const Campaign& campaign)
{
    pugi::xml_document document;
    const xml_node chapters = addElement(addRoot(document), "chapters");
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
        const xml_node element = addChapter(chapters, chapter);
        const xml_node levels = addElement(element, "levels");
        // The whole campaign is searched for each chapter, so its entries need not be grouped by
        // chapter. Within a chapter they keep their order. A story above LEVELS matches no chapter
        // and is left out.
        for (const CampaignLevel& entry : campaign) {
            if (chapterOf(entry.story) == chapter)
                addLevel(levels, entry);
        }
        addBarrierAndTask(element, chapter);
    }
    saveXml(document, resources / "map/map.xml");
}

void writeOpenGraph(const std::filesystem::path& resources)
{
    pugi::xml_document document;
    const xml_node rows = addElement(addRoot(document), "openGraphs");
    const auto addRow = [&](const char* type, const std::string& id, const std::string& prefix = "") {
        // The last attribute is the id in capitals behind the prefix: chap1_1 gives CHAP1_1.
        addElement(rows, "openGraph", {{"type", type}, {"id", id}, {"urlOG", prefix + upperCase(id)}});
    };
    addRow("energy", "energy");
    addRow("booster", "boost_hint");
    addRow("booster", "boost_end");
    addRow("special_item", "specialitem_canon");
    // The prefix already holds the leading zero, so boss 7 becomes BOSS_07. This fits numbers of
    // one digit only.
    for (int boss = 1; boss <= STORY_BOSSES; ++boss)
        addRow("boss", to_string(boss), "BOSS_0");
    for (int chapter = 1; chapter <= STORY_CHAPTERS; ++chapter)
        addRow("chapter", chapterId(chapter));
    // Levels stop at LEVELS, though the chapters above go on to STORY_CHAPTERS.
    for (int story = 1; story <= LEVELS; ++story)
        addRow("level", levelId(story));
    saveXml(document, resources / "openGraph/openGraph.xml");
}

} // namespace plumwick::levels
