/*
 * Checks the game's records of levels, chapters, settings, tips and conditions, partly against the
 * packed design files and partly against small XML texts written in the tests. The fixture tests
 * reach the map, the settings and the tips through singletons, so a test that parses a further
 * text adds to what was loaded before and checks the two together. The tests named Records use no
 * fixture and build single records from values or elements. Many expected numbers repeat the
 * packed design data, so a change of that data has to be carried over here.
 */
#include "client/config/Constants.h"
#include "client/controller/CTipsManager.h"
#include "client/data/CLevelData.h"
#include "client/data/CSolutionData.h"
#include "framework/text/Translate.h"
#include "support/ErrorLog.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>

#include <set>

namespace plumwick {

namespace {

using ::testing::ElementsAre;
using GameDataTest = PlayerTest;

CGameResource cash(double quantity)
{
    return CGameResource::of("currency", "hardcurrency", quantity);
}

TEST_F(GameDataTest, TheFirstLevelReadsAsTheMapFileDescribesIt)
{
    const CLevelDescClient& first = level(1);
    EXPECT_EQ(first.id, "chap1_1");
    EXPECT_EQ(first.path, ".level.chap1.chap1_1.xml");
    EXPECT_EQ(first.tapLimit(), 6);
    EXPECT_EQ(first.nbStars, 3);
    EXPECT_EQ(first.rewardsOfStep(1).size(), 4U);
    EXPECT_TRUE(first.costsLaunch.empty());
    EXPECT_THAT(first.costsBuy, ElementsAre(cash(15)));
    EXPECT_THAT(first.solutionCosts, ElementsAre(cash(30)));
    EXPECT_EQ(first.boosterIn(Constants::BOOSTER_INGAME), "boost_hint");
    EXPECT_EQ(first.boosterIn(Constants::BOOSTER_ENDGAME), "boost_end");
    EXPECT_EQ(first.objective().type, "clearBoard");
}

TEST_F(GameDataTest, EveryLevelOfTheMapHasItsChapterAndUsableFiles)
{
    const CCtrlMapData& map = CCtrlMapData::getInstance();
    // 270 comes to three badges for each of the 90 levels walked below, or 45 for each chapter of
    // 15.
    EXPECT_EQ(map.getNbBadgesAllChapters(), 270);
    for (int story = 1; story <= 90; ++story) {
        SCOPED_TRACE(story);
        const CLevelDescClient* desc = map.getLevelById(map.getIdLevel(story));
        ASSERT_NE(desc, nullptr);
        const CChapterData* chapter = map.getChapterByLevelId(desc->id);
        // The integer division rounds up in steps of 15: story 15 gives 29 / 15 = 1, story 16
        // gives 30 / 15 = 2 and story 90 gives 104 / 15 = 6.
        ASSERT_EQ(chapter, map.getChapterByIdStory((story + 14) / 15));
        EXPECT_NE(chapter->barriers.at(0).getConditionByType("badge"), nullptr);
        EXPECT_GT(map.getTaskById(chapter->tasks.at(0).id)->duration, 0);

        // The grid has to be read first, because the solution is checked against it. The
        // assertions stop the test before an empty result is dereferenced.
        const auto grid = CLevelData::fromText(packedText(desc->path), desc->path);
        ASSERT_TRUE(grid);
        const auto solution =
            CSolutionData::fromText(packedText(desc->solutionPath()), desc->solutionPath(), *grid);
        ASSERT_TRUE(solution);
        // A solution names both tiles of every pair, so a grid with 10 pairs needs 20 entries.
        EXPECT_EQ(std::ssize(solution->arraySol), 2 * grid->nbPair);
    }
    // A miss has three forms: the number -1 for a story, the text "-1" for a level id and null for
    // a chapter.
    EXPECT_EQ(map.getIdStory("chap7_1"), -1);
    EXPECT_EQ(map.getIdLevel(91), "-1");
    EXPECT_EQ(map.getChapterByLevelId("chap7_1"), nullptr);
}

TEST_F(GameDataTest, ASecondMapAddsToTheRegistryAndLeavesOutChapterZero)
{
    CCtrlMapData& map = CCtrlMapData::getInstance();
    // This pointer is taken before the second parse and read after it, so adding chapters must not
    // move or replace the level records already handed out.
    const CLevelDescClient* first = map.getLevelById("chap1_1");
    ErrorLog errors;
    // Chapter 0 is dropped without a message. Chapter chap7 has neither barrier nor task, and
    // chap8 has a task but only a level condition on its barrier, so three messages are due, in
    // the order of the chapters.
    map.parseMap(XmlDocument(R"(<data><chapters><chapter id="0"/>
        <chapter id="chap7" mapGraph="MAP_BG_7"><levels><level id="loose"/></levels></chapter>
        <chapter id="chap8"><barriers><barrier><conditions><condition type="level"/></conditions></barrier>
        </barriers><tasks><task id="chap8_task"/></tasks></chapter>
        </chapters></data>)")
                     .root(),
                 "more.xml");
    EXPECT_EQ(errors.take(), "plumwick: more.xml: chapter chap7 has no barrier\n"
                             "plumwick: more.xml: chapter chap7 has no timed task\n"
                             "plumwick: more.xml: chapter chap8 has no badge condition on its barrier\n");

    EXPECT_EQ(map.getChapterById("0"), nullptr);
    // A chapter that drew complaints is still registered, and its mapGraph gains the ending _OPTIM
    // on the way in.
    EXPECT_EQ(map.getChapterById("chap7")->mapGraph, "MAP_BG_7_OPTIM");
    // The level "loose" has no story number and so carries the default -1. Looking up -1 must not
    // find it.
    EXPECT_EQ(map.getLevelByIdStory(-1), nullptr);
    EXPECT_EQ(first->idStory, 1);
}

TEST_F(GameDataTest, TheDesignFilesGiveTheShippedValues)
{
    const CStatics& statics = CStatics::getInstance();
    EXPECT_EQ(*Constants::ID_LAST_CHAPTER, "chap6");
    EXPECT_EQ(*Constants::ID_STORY_LAST_CHAPTER, 6);
    EXPECT_EQ(*Constants::ADMOB_INTER_LEVEL_STORY_MIN, 10);
    EXPECT_EQ(*Constants::ADMOB_INTER_NB_START, 1);
    EXPECT_EQ(statics.bonusFBConnect(), cash(20));
    EXPECT_EQ(statics.bonusInviteAllFriends(), cash(5));
    EXPECT_EQ(statics.getBoost("boost_hint")->timerReload, 5);
    EXPECT_THAT(statics.getBoost("boost_end")->arrayCost, ElementsAre(cash(20)));
    EXPECT_EQ(statics.getBoost("other"), nullptr);

    ResourceList deck;
    for (const CCardDailyBonus& card : statics.dailyBonus()) {
        // The cards hold their rewards as strings. Reading them into resources lets the comparison
        // cover type and amount together.
        deck.push_back(CGameResource::fromRewardString(card.reward));
    }
    EXPECT_THAT(deck, ElementsAre(cash(1), cash(1), cash(1), cash(2), cash(3), cash(5)));
}

TEST_F(GameDataTest, ASettingsFileChangesOnlyWhatItNamesAndADeckHoldsOnlyKnownCards)
{
    CStatics& statics = CStatics::getInstance();
    // The run names card 2 twice and card 9, which has no record. The 9 is dropped and the repeat
    // is kept, while card 1 is not dealt because the run does not name it. That leaves two
    // entries, both card 2 with frame 4.
    statics.parseSetting(XmlDocument(R"(<data><dailyBonus run="2;9;2">
        <cards><card id="1" frame="1"/><card id="2" frame="4"/></cards></dailyBonus></data>)")
                             .root());
    ASSERT_EQ(statics.dailyBonus().size(), 2U);
    EXPECT_EQ(statics.dailyBonus()[1].frame, 4);
    // The text above says nothing about these two values, so they must stand as the design files
    // set them.
    EXPECT_EQ(statics.bonusFBConnect(), cash(20));
    EXPECT_EQ(*Constants::ID_LAST_CHAPTER, "chap6");
}

TEST_F(GameDataTest, ATipIsDrawnAmongThoseThatSuitTheStory)
{
    CTipsManager& tips = CTipsManager::getInstance();
    // Nothing has been parsed yet, so there is no tip to draw. Once the tips are in, a story of -1
    // still suits none of them.
    EXPECT_EQ(tips.getTips(1), nullptr);
    tips.parseTips(packedXml("tips.tips.xml").root());
    EXPECT_EQ(tips.getTips(-1), nullptr);

    // Each pair holds a story and the number of tips that suit it. If ten tips are drawn evenly, a
    // given one is missed by all 300 draws with a chance of 0.9 to the power of 300, about 2 in
    // 10^14, so the set can be taken as complete.
    for (const auto& [story, suitable] : {std::pair(1, 2), {16, 8}, {46, 10}, {61, 8}}) {
        std::set<const CTipsData*> drawn;
        for (int draw = 0; draw < 300; ++draw) {
            drawn.insert(tips.getTips(story));
        }
        EXPECT_EQ(std::ssize(drawn), suitable) << story;
        for (const CTipsData* tip : drawn) {
            // text2 holds a key, so a translation equal to it would mean that no text was found.
            EXPECT_NE(translate(tip->text2), tip->text2);
            EXPECT_TRUE(tip->pictureFrame());
        }
    }
}

TEST(Records, AConditionComparesTheWholePartByItsOperator)
{
    // The signs stand for 4.0, 5.9 and 6.0 tested against 5. Since 5.9 is cut to 5, "=" accepts it
    // and ">" does not. An empty or unknown operator, "==" among them, accepts nothing.
    const std::vector<std::pair<std::string, std::string>> resultsFor456 = {
        {">", "--+"}, {">=", "-++"}, {"<", "+--"}, {"<=", "++-"},
        {"=", "-+-"}, {"!=", "+-+"}, {"", "---"},  {"==", "---"},
    };
    for (const auto& [comparison, expected] : resultsFor456) {
        std::string results;
        for (const double number : {4.0, 5.9, 6.0}) {
            results += CCondition("xp", "xp", 5, comparison).test(number) ? '+' : '-';
        }
        EXPECT_EQ(results, expected) << comparison;
    }
}

TEST(Records, WhatIsNoNumberReadsAsZero)
{
    // The value 2.9 is cut to 2. The other three attributes are not a number, too large or a word,
    // and must leave the same record as if they were absent.
    const XmlDocument element(R"(<cost type="xp" value="2.9" qty="nan" max="1e99" percentage="ten"/>)");
    EXPECT_EQ(CGameResource::parseXml(element.root()), CGameResource("xp", 2));
    EXPECT_EQ(CGameResource::fromRewardString("xp"), CGameResource("xp"));
}

TEST(Records, ASparseLevelTakesItsDefaults)
{
    // The third score step has no value, which the last expectation depends on.
    const XmlDocument element(R"(<level><tags><tag>sky_blue</tag><tag>sea</tag></tags><scores_steps>
        <score_step id="1" value="100"/><score_step id="2" value="300"/><score_step id="3"/>
        </scores_steps></level>)");
    const auto desc = CLevelDescClient::parseXml(element.root());
    EXPECT_EQ(desc.id, "No id");
    EXPECT_EQ(desc.idStory, -1);
    EXPECT_FALSE(desc.tapLimit());
    EXPECT_EQ(desc.getAchievementId("clearBoard"), -1);
    // The prefix is cut from the tags that match. When none match, the result is empty rather than
    // a list without entries.
    EXPECT_THAT(desc.getTagsByPrefix("sky_").value(), ElementsAre("blue"));
    EXPECT_FALSE(desc.getTagsByPrefix("land"));
    EXPECT_EQ(desc.getStarsByScore(100), 1);
    // Between two steps the fraction is linear: 1 + (150 - 100) / (300 - 100) = 1.25.
    EXPECT_EQ(desc.getExactStarsByScore(150), 1.25);
    // Reaching the second step gives exactly 2, and the step without a value must not count as a
    // third star.
    EXPECT_EQ(desc.getExactStarsByScore(300), 2);
}

} // namespace

} // namespace plumwick
