/*
 * Brings the game up once its root reaches the stage, then ties frame rate and sound to the
 * device's activation. The constructor only waits for `ADDED_TO_STAGE`; `setUp` does the work,
 * because it needs the stage. The launch controller's `LOADED` is passed on to `Preloader`, which
 * answers with `addView`, and only then does the controller join a layer.
 */
#include "Main.h"

#include "ScreenFit.h"
#include "client/controller/popup/CCtrlPopupNotice.h"
#include "client/display/CLayerManagerClient.h"
#include "client/game/CLaunch.h"
#include "client/services/CFacebookManager.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/debug/CDebug.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/EventGame.h"
#include "runtime/Application.h"
#include "runtime/display/Stage.h"

namespace plumwick {

Main::Main()
{
    listenOnce(ADDED_TO_STAGE, this, &Main::setUp);
}

Main::~Main() = default;

void Main::setUp()
{
    // Has to come first: `mStage()` finds the stage through this pointer.
    g_main = this;
    // The inverse of the fit: a screen 1350 wide has a scale of 2, which makes this 0.5.
    Constants::SCALE_APP = 1 / ScreenFit(mStage().screenSize()).scale;
    mStage().listen(Stage::ACTIVATE, this, &Main::handleActivate);
    mStage().listen(Stage::DEACTIVATE, this, &Main::handleDeactivate);
    // Sent to the background before its first frame: the next notification is an activation.
    if (!app().isActive()) {
        handleDeactivate();
    }
    try {
        m_launch = makeRef<CLaunch>(mStage());
    } catch (const std::exception& error) {
        CDebug::logError(error);
        throw;
    }
    m_launch->listenOnce(EventGame::LOADED, this, [this] { dispatch(EventGame::LOADED); });
}

void Main::addView()
{
    CLayerManager& layers = CLayerManager::getInstance();
    const ScreenFit fit(mStage().screenSize());
    layers.addChild(m_launch, Constants::LAYER_BASE);
    layers.resize(fit.offset, fit.scale);
    CLayerManagerClient::cacheAsBitmapTest();
    layers.setStageQuality("best");
}

void Main::handleActivate()
{
    CDebug::log("handleActivate MOBILE");
    mStage().setFrameRate(Stage::FRAMES_PER_SECOND);
    // The exchange clears the flag as it reads it, so one click brings one notice, not one at each
    // activation.
    if (std::exchange(CFacebookManager::getInstance().clickLike, false)) {
        CCtrlPopupNotice::getInstance().showPopup(Constants::STATE_LIKE_CLICK);
    }
    CAudioManagerClient::resume();
}

void Main::handleDeactivate()
{
    CDebug::log("handleDeactivate MOBILE");
    mStage().setFrameRate(0);
    CAudioManagerClient::pause();
}

} // namespace plumwick
