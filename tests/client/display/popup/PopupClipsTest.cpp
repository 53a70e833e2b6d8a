/*
 * Checks the popup clips against a table of what the views need from them: named children, the
 * frame where the buttons become active and the frame where the clip ends. The first test walks
 * through each clip frame by frame and records where it sends its two events. The second creates
 * real views and looks at whether their clip is running right after init. Changing a clip's
 * timeline or the names of its children means changing its row in the table as well.
 */
#include "client/display/popup/CPopupCredits.h"
#include "client/display/popup/CPopupSettings.h"
#include "client/display/popup/CPopupUpdate.h"
#include "client/display/popup/CPopupView.h"
#include "client/tuto/CPopupShareInvite.h"
#include "framework/resources/CResourceManager.h"
#include "framework/tools/Texts.h"
#include "runtime/display/Clip.h"
#include "support/GameTest.h"

#include <map>

namespace plumwick {
namespace {

struct PopupClip {
    const char* name;
    // 0 for a clip that has no buttons to arm.
    int activationFrame;
    // The frame of the end event, which must also be the last frame of the clip.
    int endFrame;
    // Paths separated by spaces. A dot leads into a nested child, as in
    // "purchase_graph.checksign".
    const char* children;
};

const std::vector<PopupClip> POPUPS{
    {"POPUP_SETTINGS", 23, 95, "settings_graph bt_close"},
    {"POPUP_CREDITS", 25, 95, "credits_graph bt_close"},
    {"POPUP_UPDATE", 25, 95, "update_graph bt_close"},
    {"POPUP_WAITING", 0, 83, "waiting_infos"},
    {"POPUP_INTRO_EXTRO", 32, 108,
     "bt_play bt_continue bt_continue_share bt_retry bt_retry_center bt_replay bt_skip_level bt_close "
     "bt_soluce header_cont objective_title objective_1 objective_2 objective_3 objective_plus "
     "objective_1_lose objective_2_lose objective_3_lose objective_plus_lose medal_1 medal_2 medal_3 "
     "stamp_failed stamp_failed_2 leaderboard hc_counter feedback_energy_play feedback_energy_replay "
     "feedback_energy_retry feedback_energy_retry_center feedback_hc_skip_level fx_rays fx_rays2"},
    {"POPUP_UNLOCK_CHAPTER", 32, 108,
     "unlock_reminder unlock_timer medals_check medals_counter hc_counter feedback_hc_buy dial_bubble cat "
     "fx_rays txt_2 txt_3 bt_continue bt_buy bt_close"},
    {"POPUP_BINGO", 25, 95, "bingo_graph bt_close"},
    {"POPUP_END", 32, 95, "end_graph cat bt_close"},
    {"POPUP_OVERTAKING", 32, 95, "overtaking_graph cat bt_close"},
    {"POPUP_ERROR", 32, 108, "dial_bubble cat txt_2 bt_continue bt_close"},
    {"POPUP_CONNECTION", 25, 95,
     "bt_close connection_graph.connection_no.cat connection_graph.connection_no.failmark "
     "connection_graph.connection_yes.cat connection_graph.connection_yes.checkmark "
     "connection_graph.connection_closed"},
    {"POPUP_TWITTER", 25, 95, "twitter_graph bt_close"},
    {"POPUP_LIKE_BACK", 25, 95, "like_back_graph bt_close"},
    {"POPUP_PURCHASE", 32, 95, "purchase_graph.checksign bt_close cat feedback_hc feedback_energy"},
    {"POPUP_TUTO", 32, 108, "tuto_window dial_bubble cat bt_continue"},
    {"POPUP_INVITE", 23, 95, "settings_graph bt_close"},
    {"POPUP_LIKE", 32, 95, "like_graph cat bt_close"},
    {"POPUP_FB_INCENTIVE", 25, 95, "fb_incentive_graph bt_close"},
    {"POPUP_SHARE_INVITE", 23, 95, "share_graph bt_close"},
    {"POPUP_OBJECTIVES", 0, 108, "objectives_container dial_bubble cat"},
    {"POPUP_WIN", 0, 108, "objectives_container dial_bubble stamp_1 cat fx_rays"},
    {"POPUP_LOSE", 25, 93, "stamp_2 bt_ok"},
    {"POPUP_QUIT", 32, 108, "dial_bubble feedback_energy_retry cat bt_quit bt_retry bt_close"},
    {"POPUP_BUY_BOOSTER", 32, 108,
     "dog cat laugh_1 laugh_2 hc_counter feedback_hc_soluce txt1 txt2 bt_buy_soluce bt_quit bt_close"},
    {"POPUP_FIRST_BOOSTER", 32, 108, "dial_bubble stamp_1 stamp_2 txt booster fx_rays bt_buy"},
    {"POPUP_OFFERS", 25, 95, "offers_graph bt_close"},
    {"POPUP_REWARD", 25, 95, "reward_graph feedback_hc bt_close"},
};

using PopupClipsTest = GameTest;

TEST_F(PopupClipsTest, EachHasItsChildrenAndStopsWhereItOpensAndEnds)
{
    launch();
    for (const PopupClip& popup : POPUPS) {
        SCOPED_TRACE(popup.name);
        const Ref<Clip> clip = CResourceManager::createClip(popup.name);
        for (const std::string& child : splitAt(popup.children, ' ')) {
            EXPECT_NE(clip->findChild(child), nullptr) << child;
        }

        // Filled by the listeners with the frame at which each event came. Asking for an event
        // that never came yields 0, which is just what the table holds for a clip without buttons.
        // If an event came twice the later frame would replace the first and fail the comparison.
        std::map<std::string, int> frameOf;
        for (const std::string_view type : {CPopupView::BUTTONS_ACTIVATION, CPopupView::END_POPUP}) {
            clip->listen(type, this, [&](const Event& event) { frameOf[event.type] = clip->frame(); });
        }
        // Starts at 2, so an event placed on the first frame would not be recorded.
        for (int frame = 2; frame <= clip->frameCount(); ++frame) {
            const std::size_t eventsBefore = frameOf.size();
            clip->playFrom(frame);
            // The map grows only when an event comes for the first time, and on that frame the
            // clip must have stopped. With the settings popup that happens on frames 23 and 95,
            // while on the other frames it may keep playing.
            EXPECT_FALSE(frameOf.size() > eventsBefore && clip->isPlaying()) << frame;
        }
        EXPECT_EQ(frameOf["buttons_activation"], popup.activationFrame);
        EXPECT_EQ(frameOf["end_popup"], popup.endFrame);
        EXPECT_EQ(clip->frameCount(), popup.endFrame);
    }
}

// Lets the test see the clip of a view that is not yet shown.
template <class View>
struct Unshown : View {
    using CPopupView::clip;
};

TEST_F(PopupClipsTest, OnlyThePopupsShownAsTheyAreMadeLeaveTheirClipPlaying)
{
    launch();
    // Takes the view over, passes the remaining arguments on to its init and reads the clip before
    // dispose, after which it should not be relied on. The same lambda thus serves views whose
    // init takes different arguments.
    const auto playsAfterInit = [](auto view, auto... arguments) {
        view->init(arguments...);
        const bool playing = view->clip().isPlaying();
        view->dispose();
        return playing;
    };
    EXPECT_TRUE(playsAfterInit(makeOwned<Unshown<CPopupSettings>>(), SettingsContext::MENU));
    EXPECT_TRUE(playsAfterInit(makeOwned<Unshown<CPopupUpdate>>()));
    EXPECT_TRUE(playsAfterInit(makeOwned<Unshown<CPopupShareInvite>>(), "SOCIAL CENTER"));
    // The counterexample: this popup is not started by init, so its clip must still stand.
    EXPECT_FALSE(playsAfterInit(makeOwned<Unshown<CPopupCredits>>()));
}

} // namespace
} // namespace plumwick
