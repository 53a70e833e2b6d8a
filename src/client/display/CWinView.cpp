/*
 * Fills the card in init() and sets it going in show(), which may come much later. Both go through
 * writeBubble(), and the name it stores lets show() tell whether the bubble is out of date. The
 * goal lines found by init() are kept so that show() can tick them.
 */
#include "client/display/CWinView.h"

#include "client/controller/CCtrlMyData.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/text/CTextFormatManager.h"
#include "framework/tools/CWaiter.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace plumwick {
namespace {

constexpr int HELD_FRAME = 32;
constexpr int CHECK_MARK_DELAY = 20;
constexpr double BUBBLE_TEXT_SIZE = 25;
constexpr double BUBBLE_TEXT_HEIGHT = 90;

} // namespace

CWinView::CWinView() : CHeldCardView(EventClient::CINEMATIC_END_VIEW_FINISHED, HELD_FRAME) {}

void CWinView::init(const CLevelDescClient& level)
{
    createLevelClip(level, "POPUP_WIN");
    writeBubble(CCtrlMyData::getInstance().getProfile().firstname);
    CToolsClient::setText(clip().text("stamp_1.txt"), "END_WIN_TITLE");
    m_achievedLines = showGoals(Wording::ACHIEVED);
}

void CWinView::writeBubble(const std::string& player)
{
    m_player = player;
    TextField& bubble = clip().text("dial_bubble.txt_3");
    CToolsClient::setText(bubble, "END_WIN_CAT", {{"[FIRST_NAME_PLAYER]", player}});
    CTextFormatManager::applyFontToTextField(bubble, Constants::FONT_1, BUBBLE_TEXT_SIZE);
    bubble.setHeight(BUBBLE_TEXT_HEIGHT);
    bubble.setWraps(true);
}

void CWinView::show()
{
    // The player may have signed in since the card was filled.
    if (const std::string& player = CCtrlMyData::getInstance().getProfile().firstname; player != m_player) {
        writeBubble(player);
    }
    for (Clip* line : m_achievedLines) {
        // The line is captured by value because the callback runs after the loop has ended.
        CWaiter::after(CHECK_MARK_DELAY, {this, [line] { line->clip("checkmark").play(); }});
    }
    const std::string& music = level().sound;
    const std::size_t separator = music.rfind('_');
    // The part after the last underscore picks the jingle: music "mus_level_07" gives
    // "jgl_ig_win_07". A name with no underscore is used whole.
    const std::string number = separator == std::string::npos ? music : music.substr(separator + 1);
    CAudioManagerClient::playJingle(std::string(SOUND_JINGLE) + number);
    CHeldCardView::show();
}

} // namespace plumwick
