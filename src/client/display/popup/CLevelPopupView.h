#pragma once

#include "client/data/CLevelDescClient.h"
#include "client/display/popup/CPopupView.h"
#include "client/display/popup/PriceFeedback.h"

#include <initializer_list>

namespace plumwick {

// What the popups and cards about one level share: the level, its chapter's boss, and paying.
class CLevelPopupView : public CPopupView {
public:
    virtual void init(const CLevelDescClient& level) = 0;
    const CLevelDescClient& level() const { return m_levelDesc; }

protected:
    // The activation frame of most of these clips.
    static constexpr int OPEN_FRAME = 32;

    using CPopupView::CPopupView;

    void createLevelClip(const CLevelDescClient& level, std::string_view linkageName,
                         int activationFrame = OPEN_FRAME);

    void setChildrenVisible(std::initializer_list<std::string_view> paths, bool visible) const;
    // Stops a boss figure at the boss of the level's chapter.
    void showBoss(std::string_view path) const;

    // A tap clicks, disarms the buttons and sends the event.
    void addChoiceButton(std::string_view path, std::string_view event);
    void choose(std::string_view event);

    // A tap on a button that costs something. If the player can pay, the feedback plays and the event is
    // sent at its end; the spending is the listener's.
    void offerPayment(const ResourceList& costs, std::string_view feedbackPath, std::string_view event);
    // Shows the level's launch cost, then sends `REPLAY_GAME`.
    void replayAfterFeedback(std::string_view feedbackPath);

private:
    void playFeedback(const ResourceList& costs, std::string_view feedbackPath, std::string_view event);

    CLevelDescClient m_levelDesc;
    PriceFeedback m_feedback;
};

} // namespace plumwick
