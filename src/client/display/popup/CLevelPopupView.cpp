/*
 * Gives level popups their shared steps: make the clip for a level, show its boss, and turn a tap
 * into one event. Free choices send the event at once; paid ones first pass a check of the costs
 * and play the price feedback. Both disarm the buttons before the event goes out, so a second tap
 * cannot send another.
 */
#include "client/display/popup/CLevelPopupView.h"

#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/popup/Prices.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/events/EventGame.h"
#include "runtime/display/Clip.h"

namespace plumwick {

void CLevelPopupView::createLevelClip(const CLevelDescClient& level, std::string_view linkageName,
                                      int activationFrame)
{
    // The popup works on its own copy, so the caller's level need not outlive it.
    m_levelDesc = level;
    createClip(linkageName, activationFrame);
}

void CLevelPopupView::setChildrenVisible(std::initializer_list<std::string_view> paths, bool visible) const
{
    for (const std::string_view path : paths) {
        clip().child(path).setVisible(visible);
    }
}

void CLevelPopupView::showBoss(std::string_view path) const
{
    Clip& figure = clip().clip(path);
    const CChapterData* chapter = CCtrlMapData::getInstance().getChapterByLevelId(m_levelDesc.id);
    // Without a chapter or a matching label, the figure keeps its frame.
    if (chapter != nullptr && figure.hasLabel(chapter->iconMapChapter)) {
        figure.stopAt(chapter->iconMapChapter);
    }
}

void CLevelPopupView::addChoiceButton(std::string_view path, std::string_view event)
{
    // The lambda keeps a view of the event's name, so the characters must outlive the button.
    addButton(clip().child(path), [this, event] { choose(event); });
}

void CLevelPopupView::choose(std::string_view event)
{
    CAudioManagerClient::playButtonClick();
    disarmButtons();
    dispatch(event);
}

void CLevelPopupView::offerPayment(const ResourceList& costs, std::string_view feedbackPath,
                                   std::string_view event)
{
    CAudioManagerClient::playButtonClick();
    // If the costs cannot be met, the buttons stay armed and no event is sent.
    if (CCtrlMyData::getInstance().checkCosts(costs)) {
        playFeedback(costs, feedbackPath, event);
    }
}

void CLevelPopupView::replayAfterFeedback(std::string_view feedbackPath)
{
    playFeedback(m_levelDesc.costsLaunch, feedbackPath, EventGame::REPLAY_GAME);
}

void CLevelPopupView::playFeedback(const ResourceList& costs, std::string_view feedbackPath,
                                   std::string_view event)
{
    disarmButtons();
    m_feedback.play(clip().clip(feedbackPath), shownPrice(costs), {this, [this, event] { dispatch(event); }});
}

} // namespace plumwick
