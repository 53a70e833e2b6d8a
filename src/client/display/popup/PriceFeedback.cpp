/*
 * Plays the price clip from its first frame and checks on each stage frame whether it has reached
 * the last one, when it calls the handler given to `play`.
 */
#include "client/display/popup/PriceFeedback.h"

#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "runtime/Application.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace plumwick {
namespace {

constexpr double PURCHASE_VOLUME = 0.7;

} // namespace

void PriceFeedback::play(Clip& feedback, int price, Callback<> onLastFrame)
{
    m_feedback = std::static_pointer_cast<Clip>(feedback.shared_from_this());
    m_onLastFrame = std::move(onLastFrame);
    CToolsClient::setText(feedback.text("feedback_hc_graph.txt"), "-" + std::to_string(price));
    feedback.stopAt(1);
    feedback.play();
    CAudioManagerClient::playSFX("sfx_ig_achat_eclairs", 1, PURCHASE_VOLUME);
    app().stage().listen(Stage::ENTER_FRAME, this, &PriceFeedback::watch);
}

void PriceFeedback::watch()
{
    if (m_feedback->isOnLastFrame()) {
        // The frame listener ends before the handler runs, so one play calls it only once.
        endCallbacks();
        m_onLastFrame();
    }
}

} // namespace plumwick
