/*
 * Plays a dialogue by following the events that the clip sends as its frames run. `init` builds
 * the clip, rehearses it against the data and writes the first line; `show` sets it going. For
 * each line, the event of its stop arms a button, the tap sends the line's action, and
 * `prepareNextLine` moves the index on and sets the next listeners before the clip plays again.
 * The handlers share `m_currentIdDial`, so its moves must keep step with the clip.
 */
#include "client/tuto/CDialView.h"

#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/events/CEventManager.h"
#include "framework/events/CEventWithParam.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TouchEvent.h"

#include <fmt/format.h>

#include <stdexcept>

namespace plumwick {
namespace {

// Sent by the clip's frame scripts.
constexpr std::string_view CHANGE_TEXT = "change_text";
constexpr std::string_view END_DIAL = "end_dial";

// Stops are numbered from 1, like the lines: the third line waits for "dial_step_3".
std::string stopOfLine(std::size_t number)
{
    return fmt::format("dial_step_{}", number);
}

// Steps through the clip's frames until one sends the event. False if none does.
bool windTo(Clip& clip, std::string_view event)
{
    bool isSent = false;
    Owner listener;
    clip.listen(event, &listener, [&isSent] { isSent = true; });
    // The search begins after the current frame, so one call carries on where the last one
    // stopped, and an event on an earlier frame is not found.
    for (int frame = clip.frame() + 1; frame <= clip.frameCount() && !isSent; ++frame) {
        clip.stopAt(frame);
    }
    return isSent;
}

} // namespace

void CDialView::init(const DialogueData& data)
{
    createClip(data.liaison, 1);
    m_btEmpty = clip().find<Button>("bt_empty");
    m_btNext = clip().find<Button>("bt_next");
    m_arrayDials = data.dial;
    // Winding makes the clip send its events, so this comes before `prepareNextLine` sets
    // listeners that would take them for real play.
    rehearse();

    // Moves the index from 0 to 1. `writeLine` needs that, since `currentLine` throws at 0.
    prepareNextLine();
    writeLine();
}

// Runs through the clip off screen, to be sure that the player will be able to tap through it.
void CDialView::rehearse()
{
    const auto require = [this](bool holds, const std::string& fault) {
        if (!holds) {
            throw std::runtime_error(clip().symbol() + " " + fault);
        }
    };

    std::size_t number = 0;
    for (const CDialData& line : m_arrayDials) {
        // The clip is left standing at the line's stop, which is where `buttonOf` has to look at
        // `bt_empty`.
        require(windTo(clip(), stopOfLine(++number)),
                fmt::format("has fewer than {} lines", m_arrayDials.size()));
        const Button* button = buttonOf(line);
        require(button != nullptr && button->isShown(), fmt::format("has no button to end line {}", number));
    }
    require(!windTo(clip(), stopOfLine(number + 1)), fmt::format("has more than {} lines", number));
    // The failed search for one more line has run to the last frame, so the search for the end has
    // to start over.
    clip().stopAt(1);
    require(windTo(clip(), END_DIAL), "never ends");
    clip().stopAt(1);
}

void CDialView::show()
{
    addToLayer();
    clip().playFrom(1);
}

// For the line at whose stop the clip stands: `bt_empty` is there only while it has something to lie over.
Button* CDialView::buttonOf(const CDialData& line) const
{
    if (m_btEmpty != nullptr && m_btEmpty->isShown() && !line.disableBtEmpty) {
        return m_btEmpty;
    }
    return line.disableBtNext ? nullptr : m_btNext;
}

TextField& CDialView::bubbleText() const
{
    return clip().text("dial_bubble.txt");
}

// Makes the chosen button the only one that takes touches, for a single tap. With null, neither
// does.
void CDialView::letTap(const Button* chosen)
{
    for (Button* button : {m_btEmpty, m_btNext}) {
        if (button == nullptr) {
            continue;
        }
        button->setTakesTouches(button == chosen);
        if (button == chosen) {
            button->listenOnce(TouchEvent::TAP, this, &CDialView::onTap);
        }
    }
}

void CDialView::setNextLabel(std::string_view key)
{
    if (m_btNext != nullptr) {
        CToolsClient::setLabel(*m_btNext, key);
    }
}

void CDialView::prepareNextLine()
{
    letTap(nullptr);
    setNextLabel("");
    // After the last line no button is armed again. With three lines the index reaches 4, and only
    // the clip's end is awaited.
    if (++m_currentIdDial > m_arrayDials.size()) {
        clip().listenOnce(END_DIAL, this, &CDialView::removeClip);
        return;
    }
    // `init` writes the first line itself; each later one is written when the clip asks for it on
    // its way to the next stop.
    if (m_currentIdDial > 1) {
        clip().listenOnce(CHANGE_TEXT, this, &CDialView::writeLine);
    }
    clip().listenOnce(stopOfLine(m_currentIdDial), this, &CDialView::activeButtons);
}

void CDialView::writeLine()
{
    TextField& field = bubbleText();
    setTextSize(field, currentLine().sizeText);
    CToolsClient::setText(field, currentLine().idText, playerName());
    field.setColour(Constants::TEXT_COLOUR);
}

void CDialView::activeButtons()
{
    const Button* button = buttonOf(currentLine());
    // When `bt_empty` is the one to tap, `bt_next` keeps the empty label that `prepareNextLine`
    // gave it.
    if (button == m_btNext) {
        setNextLabel(currentLine().idTextButton);
    }
    letTap(button);
}

void CDialView::onTap()
{
    if (m_btNext != nullptr) {
        CAudioManagerClient::playButtonClick();
    }
    const CDialData& line = currentLine();
    if (!line.action.empty()) {
        CEventManager::getInstance().dispatch(CEventWithParam(line.action, line.target));
    }
    // This follows the dispatch, which needs the tapped line to be still the current one, and
    // precedes the playing, so that the listeners are there for the next frames' events.
    prepareNextLine();
    clip().playFrom(clip().frame() + 1);
}

} // namespace plumwick
