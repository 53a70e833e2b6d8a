/*
 * Opens the map's popups over a running game and checks their texts, countdown, rewards and
 * buttons. A popup is opened through a slot that the test holds, and the helpers walk the display
 * tree to gather or check the texts on screen. Player data is shared between the steps of a test:
 * starting a task, skipping the calendar or adding badges changes which face the next opening
 * shows. The order of those steps is therefore part of what is tested.
 */
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CStatics.h"
#include "client/controller/popup/CCtrlPopupChapter.h"
#include "client/controller/popup/CCtrlPopupDailyBonus.h"
#include "client/controller/popup/CCtrlPopupEnd.h"
#include "client/controller/popup/CCtrlPopupShare.h"
#include "client/controller/popup/PopupSlot.h"
#include "client/services/CFacebookManager.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

#include <algorithm>

namespace plumwick {
namespace {

// Joins the texts below an object depth first, in the order of the children. A hidden object hides
// its whole branch, so texts that belong to other states of the art stay out.
std::string textsIn(DisplayObject& object)
{
    if (!object.isShown()) {
        return "";
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        return field->text();
    }
    std::string texts;
    if (const Container* container = object.asContainer()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            texts += textsIn(*child);
        }
    }
    return texts;
}

// Opens the map's popups one by one, over the title menu.
class MapPopupsTest : public GameTest {
protected:
    // Returns once the entrance frames have passed, so the caller can read and tap at once. The
    // slot goes to the caller, who keeps it for as long as the popup is in use and can test it to
    // see whether the popup is still open.
    template <class Popup, class... Args>
    Owned<PopupSlot<Popup>> open(const Args&... arguments)
    {
        auto slot = makeOwned<PopupSlot<Popup>>();
        turn([&] { slot->open({}, arguments...); });
        frames(ENTRANCE_FRAMES);
        return slot;
    }

    Owned<PopupSlot<CCtrlPopupChapter>> openBarrier(int chapterNumber)
    {
        return open<CCtrlPopupChapter>(*CCtrlMapData::getInstance().getChapterByIdStory(chapterNumber));
    }

    // The popup takes its friend from the player's list and empties that list on opening, so a new
    // rival is entered before every opening.
    Owned<PopupSlot<CCtrlPopupShare>> openFriendPassed(const std::string& pictureUrl = "")
    {
        CSaveFriend rival;
        rival.fName = "Maximiliane";
        rival.pictSquare = pictureUrl;
        player().listFriendsPassedInMap = FriendList{rival};
        return open<CCtrlPopupShare>();
    }

    std::string countdown() const
    {
        std::string text;
        // Fields 1 to 3 hold the numbers and 4 to 6 their units, so this order reads as "00 Days
        // 02 Hours 01 Minutes".
        for (const char* field : {"1", "4", "2", "5", "3", "6"}) {
            text += (text.empty() ? "" : " ") + textOf(std::string("unlock_timer/timer_txt_") + field);
        }
        return text;
    }

    // Goes through the shown part of the tree only. An underscore gives away a key that was never
    // translated, such as END_LOSE_OBJ_BASE.
    void expectTextsFit(DisplayObject& object)
    {
        if (!object.isShown()) {
            return;
        }
        if (const auto* field = dynamic_cast<const TextField*>(&object)) {
            EXPECT_FALSE(field->text().empty()) << field->name();
            EXPECT_EQ(field->text().find_first_of("_["), std::string::npos) << field->text();
            EXPECT_TRUE(field->fits()) << field->text();
        } else if (const Container* container = object.asContainer()) {
            for (const Ref<DisplayObject>& child : container->children()) {
                expectTextsFit(*child);
            }
        }
    }

    // Checks the open popup, and leaves it by that button.
    void readAndLeave(const std::string& popup, const std::string& face, const std::string& button)
    {
        SCOPED_TRACE(options.language + " " + face);
        shot(options.language + "-" + face);
        // The assertion leaves the helper before find is dereferenced. It does not end the calling
        // test, which goes on to its next face.
        ASSERT_TRUE(shows(popup));
        expectTextsFit(*find(popup));
        tap(popup + "/" + button);
        EXPECT_FALSE(shows(popup));
    }

    static CCtrlMyData& player() { return CCtrlMyData::getInstance(); }
};

TEST_F(MapPopupsTest, TheCountdownShowsDaysOnlyAboveAnHour)
{
    launch();
    const auto barrier = openBarrier(5);
    // The 1.5 covers the second that the 30 frames take and half a second of margin. For 3600 the
    // task is left with 3601.5 seconds and is read at about 3600.5, which is cut to 3600.
    const auto leave = [this](double seconds) {
        // The next reading is 30 frames after the last, and cuts the fraction.
        game->skipCalendar(player().getTaskById("chap5_task")->timeRemaining() - seconds - 1.5);
        frames(30);
        return countdown();
    };
    EXPECT_EQ(leave(7260), "00 Days 02 Hours 01 Minutes");
    EXPECT_EQ(leave(3601), "00 Days 01 Hours 00 Minutes");
    // The limit itself belongs to the hours: 3601 still shows days, while exactly 3600 shows
    // seconds.
    EXPECT_EQ(leave(3600), "01 Hours 00 Minutes 00 Seconds");
    EXPECT_EQ(leave(59), "00 Hours 00 Minutes 59 Seconds");

    // The calendar only moves forward here, so the task is started again to get back above an
    // hour.
    turn([] { player().getTaskById("chap5_task")->start(); });
    EXPECT_EQ(leave(7260), "00 Days 02 Hours 01 Minutes");
    // Coming straight from a reading in days, the units stay as they were and only the numbers go
    // to 00.
    EXPECT_EQ(leave(0), "00 Days 00 Hours 00 Minutes");
}

// The amounts are part of the cards' art.
TEST_F(MapPopupsTest, EachDailyCardShowsTheAmountThatTheSettingsFileGrants)
{
    launch();
    const Ref<Clip> card = CResourceManager::createClip("BINGO_CARD_ANIM_54");
    // The face is looked up after the card has been stopped on frame 2, and the record's own frame
    // then picks the amount drawn on it.
    card->stopAt(2);
    Clip& face = card->clip("card");
    // An empty list would let the loop pass without checking a single card.
    ASSERT_FALSE(CStatics::getInstance().dailyBonus().empty());
    for (const CCardDailyBonus& record : CStatics::getInstance().dailyBonus()) {
        const CGameResource reward = CGameResource::fromRewardString(record.reward);
        // A frame number beyond the art has to fail here, before the clip is sent to it.
        ASSERT_LE(record.frame, face.frameCount());
        face.stopAt(record.frame);
        EXPECT_EQ(reward.valueS, Constants::TYPE_HARDCURRENCY);
        EXPECT_EQ(textsIn(face), "+" + std::to_string(reward.wholeQuantity())) << "card " << record.id;
    }
}

TEST_F(MapPopupsTest, AnOpenedBarrierPostsTheNextChaptersStoryAndItsTaskPaysOnlyOnce)
{
    // The options are read at the launch, so the service set is chosen before it.
    options.services = Options::ServiceSet::SANDBOX;
    relaunch();
    turn([] { CFacebookManager::getInstance().loginFacebook(); });
    awaitAndTap("sheet_accept");
    ASSERT_TRUE(waitUntil([] { return CFacebookManager::getInstance().connected(); }));
    // Login and the right to publish are asked for one after the other, each with its own sheet to
    // accept. The second request waits until the first has connected.
    turn([] { CFacebookManager::getInstance().requestNewPublishPermissions(); });
    awaitAndTap("sheet_accept");

    const auto buy = [this] {
        const auto barrier = openBarrier(1);
        tap("POPUP_UNLOCK_CHAPTER/bt_buy");
        awaitGone("POPUP_UNLOCK_CHAPTER");
    };
    // Buying the barrier of chapter 1 opens chapter 2, so the story must name "Episode 2".
    buy();
    const auto stories = std::ranges::count_if(sent("service"), [](const Outbox::Entry& call) {
        return call.details.find(":unlock") != std::string::npos &&
               call.details.find("Episode 2") != std::string::npos;
    });
    EXPECT_EQ(stories, 1);

    // The first purchase has already paid its experience, so this is the baseline. Starting the
    // task again lets the same barrier be bought twice, and the second purchase must leave the
    // number unchanged.
    const int experience = player().getNbResouces("xp", "xp");
    turn([] { player().getTaskById("chap1_task")->start(); });
    buy();
    EXPECT_EQ(player().getNbResouces("xp", "xp"), experience);
}

TEST_F(MapPopupsTest, APassingFriendIsShownOnceWithTheirPicture)
{
    TestServer server;
    launch();
    // A screenshot of the running game serves as the friend's picture, which is why the launch
    // comes first.
    game->saveScreenshot(documents.path() / "face.png");
    server.serve("/face.png", {.body = documents.read("face.png").value(), .contentType = "image/png"});

    const auto popup = openFriendPassed(server.host() + "/face.png");
    EXPECT_FALSE(player().listFriendsPassedInMap);
    EXPECT_EQ(textOf("friend_icon/txt"), "Maximiliane");
    const Container& holder = *find("friend_icon/friend_img")->asContainer();
    // The picture is fetched from the test server, and the assertion makes sure it has arrived
    // before its width is read.
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_NEAR(holder.childAt(0).width(), 80, 1e-6);
    tap("POPUP_OVERTAKING/bt_close");
    EXPECT_FALSE(*popup);
}

TEST_F(MapPopupsTest, EveryFaceFitsItsTextsInEveryLanguage)
{
    launch();
    // Each language works on a chapter of its own, 1 to 5, so its barrier has not been opened by
    // the language before.
    int chapter = 0;
    for (const char* language : {"en", "de", "es", "fr", "it"}) {
        options.language = language;
        relaunch();
        // A day passes so that this language finds cards it can still draw after the draw made for
        // the previous one.
        game->skipCalendar(24 * 3600);
        ++chapter;

        // The three faces need this order. Leaving by bt_close draws nothing, so the next opening
        // still offers the cards, and only after the draw does the popup show its waiting face.
        auto bonus = open<CCtrlPopupDailyBonus>();
        readAndLeave("POPUP_BINGO", "daily-dealt", "bt_close");
        bonus = open<CCtrlPopupDailyBonus>();
        tap("POPUP_BINGO/card_2");
        await("POPUP_BINGO/bt_valid");
        readAndLeave("POPUP_BINGO", "daily-won", "bt_valid");
        bonus = open<CCtrlPopupDailyBonus>();
        readAndLeave("POPUP_BINGO", "daily-waiting", "bt_leave");

        auto barrier = openBarrier(chapter);
        readAndLeave("POPUP_UNLOCK_CHAPTER", "barrier-shut", "bt_close");
        // The shut face is read first, because neither the elapsed day nor the badges added
        // afterwards are taken back.
        game->skipCalendar(24 * 3600);
        barrier = openBarrier(chapter);
        readAndLeave("POPUP_UNLOCK_CHAPTER", "barrier-time", "bt_continue");
        turn([&] { player().addResource(CGameResource::of("badge", CChapterData::idOf(chapter), 45)); });
        barrier = openBarrier(chapter);
        readAndLeave("POPUP_UNLOCK_CHAPTER", "barrier-badges", "bt_continue");

        const auto end = open<CCtrlPopupEnd>();
        readAndLeave("POPUP_END", "coming-soon", "bt_valid");
        const auto passed = openFriendPassed();
        readAndLeave("POPUP_OVERTAKING", "friend-passed", "bt_share");
    }
}

} // namespace
} // namespace plumwick
