/*
 * Runs one round of the card game as a chain of callbacks. Once the table is cleared, the popup
 * either deals or shows the waiting face. A pick reports the reward at once and the rest is show:
 * the end of the picked card's flip starts the turning of the others, then timers and an animator
 * lead through the fade and the zoom to the result. The steps share `m_cardWin`, which is set
 * once, and `m_cards`, which must stay unchanged after the deal because buttons and timers hold
 * references to its elements.
 */
#include "client/display/popup/CPopupDailyBonus.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/CStatics.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/display/fx/CTweenerAnimator.h"
#include "framework/events/CEventWithParam.h"
#include "framework/tools/CRandomVector.h"
#include "framework/tools/CWaiter.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

#include <algorithm>

namespace plumwick {
namespace {

constexpr int SLOT_COUNT = 6;

constexpr std::string_view CARD_FLIPPED = "card_flipped";
constexpr int FACE_UP_FRAME = 2;
constexpr int CONGRATULATION_FRAME = 2;

// In frames.
constexpr int TURNS_DELAY = 7;
constexpr int TURN_INTERVAL = 3;
constexpr int LOOK_AT_CARDS = 30;
// The losing cards stay opaque up to frame 5 and are gone at frame 10.
constexpr int FADE_START = 5;
constexpr int FADE_END = 10;
constexpr int ZOOM_END = 5;

constexpr double WON_CARD_SCALE = 1.4;
constexpr Point WON_CARD_PLACE{0, 10};

std::string cardName(int slot)
{
    return "card_" + std::to_string(slot);
}

std::string highlightName(int slot)
{
    return "card_selector_" + std::to_string(slot);
}

} // namespace

CPopupDailyBonus::CPopupDailyBonus() : CPopupView(EventClient::POPUP_DAILY_BONUS_VIEW_FINISHED) {}

Clip& CPopupDailyBonus::graph() const
{
    return clip().clip("bingo_graph");
}

void CPopupDailyBonus::init()
{
    createClip(CLIP, ACTIVATION_FRAME);
    addCloseButton(Closing::BY_OWNER);
    addCloseButton(Closing::BY_OWNER, "bingo_graph.bt_valid");
    addCloseButton(Closing::BY_OWNER, "bingo_graph.bt_leave");

    CToolsClient::setText(graph().text("txt_1"), "POPUP_DB_TITLE");
    CToolsClient::setText(graph().text("txt_2"), "POPUP_DB_DESC");
    clearTable();
    if (CCtrlMyData::getInstance().canHarvestDailyBonus()) {
        deal();
    } else {
        showWaitingFace();
    }
}

// Hides what a later step may turn on, so that the deal, the waiting face and the result only have
// to show their own parts.
void CPopupDailyBonus::clearTable()
{
    for (const char* name : {"bt_valid", "txt_3", "stamp_1", "cat", "dial_bubble", "bt_leave"}) {
        graph().child(name).setVisible(false);
    }
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        graph().child(cardName(slot)).setVisible(false);
        graph().child(highlightName(slot)).setVisible(false);
    }
}

void CPopupDailyBonus::showWaitingFace()
{
    for (const char* name : {"cat", "dial_bubble", "bt_leave"}) {
        graph().child(name).setVisible(true);
    }
    graph().child("dealer").setVisible(false);
    CToolsClient::setText(graph().text("dial_bubble.txt_4"), "POPUP_DB_24H");
    CToolsClient::setLabel(graph().button("bt_leave"), "COMMON_OK");
}

void CPopupDailyBonus::deal()
{
    const std::vector<CCardDailyBonus>& deck = CStatics::getInstance().dailyBonus();
    const int deckSize = static_cast<int>(deck.size());
    CRandomVector shuffle(deckSize);
    // Slots count from 1. A deck of four fills slots 1 to 4 and leaves 5 and 6 hidden; an empty
    // deck leaves a table without cards to pick.
    for (int slot = 1; slot <= std::min(deckSize, SLOT_COUNT); ++slot) {
        const CCardDailyBonus& record = deck.at(static_cast<std::size_t>(shuffle.rand()));
        m_cards.push_back({record, &graph().clip(cardName(slot)), &graph().clip(highlightName(slot))});
    }
    // This has to be a second loop. The buttons keep references into `m_cards`, and a further
    // `push_back` could move its elements and leave those references dangling.
    for (const DealtCard& dealt : m_cards) {
        dealt.card->clip("card").stopAt(dealt.record.frame);
        dealt.card->setVisible(true);
        addButton(*dealt.card, [this, &dealt] { pick(dealt); });
    }
}

void CPopupDailyBonus::pick(const DealtCard& dealt)
{
    // Only the first pick counts. The other cards keep their buttons, so a later tap ends here,
    // before a second reward is sent.
    if (m_cardWin != nullptr) {
        return;
    }
    m_cardWin = &dealt;
    CAudioManagerClient::playButtonClick();
    // It comes back in `showResult`, when the animation is over.
    clip().child("bt_close").setVisible(false);
    dispatch(CEventWithParam(EventClient::REWARD_DAILY_BONUS, dealt.record));

    dealt.highlight->setVisible(true);
    dealt.highlight->stopAt("picked");
    // The listener is set before the clip plays, so the end of the flip can't go unheard.
    dealt.card->listenOnce(CARD_FLIPPED, this, &CPopupDailyBonus::turnOthersOver);
    dealt.card->playFrom(FACE_UP_FRAME);
}

// The interval is added before each losing card, the first included. With six cards dealt, the
// five others turn after 10, 13, 16, 19 and 22 frames, and the fade starts after 22 + 30 = 52.
void CPopupDailyBonus::turnOthersOver()
{
    int delay = TURNS_DELAY;
    for (const DealtCard& dealt : m_cards) {
        if (&dealt != m_cardWin) {
            delay += TURN_INTERVAL;
            CWaiter::after(delay, {this, [&dealt] { dealt.card->playFrom(FACE_UP_FRAME); }});
        }
    }
    CWaiter::after(delay + LOOK_AT_CARDS, {this, [this] { fadeOthers(); }});
}

void CPopupDailyBonus::fadeOthers()
{
    // The won card takes the depth of the last slot's card, so that it isn't covered by the cards
    // of the earlier slots when it grows.
    const auto topDepth = graph().childIndex(graph().child(cardName(SLOT_COUNT)));
    graph().setChildIndex(*m_cardWin->card, topDepth.value_or(0));

    for (const DealtCard& dealt : m_cards) {
        if (&dealt != m_cardWin) {
            CTweenerAnimator fade(*dealt.card);
            fade.addKeys("alpha", {{0, 1}, {FADE_START, 1}, {FADE_END, 0}});
            fade.process();
        }
    }
    // An animator is done one frame after its last key.
    CWaiter::after(FADE_END + 1, {this, [this] { zoomWonCard(); }});
}

void CPopupDailyBonus::zoomWonCard()
{
    m_cardWin->highlight->setVisible(false);
    CToolsClient::setText(graph().text("stamp_1.txt"), "COMMON_CONGRATS");
    graph().child("stamp_1").setVisible(true);
    graph().playFrom(CONGRATULATION_FRAME);

    Clip& card = *m_cardWin->card;
    CTweenerAnimator zoom(card);
    zoom.addKeys(CTweenerAnimator::ZOOM, {{0, 1}, {ZOOM_END, WON_CARD_SCALE}});
    // The first key is the card's present place, so it glides to the middle from whichever slot
    // was picked.
    zoom.addKeys("x", {{0, card.x()}, {ZOOM_END, WON_CARD_PLACE.x}});
    zoom.addKeys("y", {{0, card.y()}, {ZOOM_END, WON_CARD_PLACE.y}});
    zoom.process({this, [this] { showResult(); }});
}

void CPopupDailyBonus::showResult()
{
    clip().child("bt_close").setVisible(true);
    CToolsClient::setText(graph().text("txt_3"), "POPUP_DB_WIN_DESC");
    graph().child("txt_3").setVisible(true);
    CToolsClient::setLabel(graph().button("bt_valid"), "COMMON_OK");
    graph().child("bt_valid").setVisible(true);
}

} // namespace plumwick
