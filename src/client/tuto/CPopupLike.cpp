/*
 * Asks the player for a like and records the answer. Both buttons send their tracker record first;
 * the like button then opens the network's page and hides the popup, provided that there is a
 * connection.
 */
#include "client/tuto/CPopupLike.h"

#include "client/services/CDeviceServices.h"
#include "client/services/CFacebookManager.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "client/tuto/CPopupData.h"
#include "client/ws/CWSTracker.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 32;

void trackAnswer(std::string_view answer)
{
    CWSTracker::getInstance().track("LIKE", answer, "INCENTIVE");
}

} // namespace

void CPopupLike::init(const CPopupData& data)
{
    createClip(data.liaison, ACTIVATION_FRAME);
    setTitle(clip().text("like_graph.txt"), "POPUPLIKE_TITLE");
    Button& like = clip().button("like_graph.bt_valid");
    CToolsClient::setLabel(like, "POPUPLIKE_BTN");
    addButton(like, [this] { onLike(); });
    // Closing has its own handler here, so that the answer is recorded before the popup goes.
    addButton(clip().child("bt_close"), [this] { onClose(); });
}

void CPopupLike::onClose()
{
    trackAnswer("CLOSE");
    requestClose(Closing::BY_ITSELF);
}

void CPopupLike::onLike()
{
    trackAnswer("CLICK");
    CAudioManagerClient::playButtonClick();
    // Offline, the popup stays open for another try. The click is already recorded by then, so
    // each try adds a record.
    if (CDeviceServices::getInstance().checkNetworkAvailable(true)) {
        CFacebookManager& network = CFacebookManager::getInstance();
        // Raised before the page opens, so that it already holds during that call.
        network.clickLike = true;
        network.showPageOrProfile();
        hide();
    }
}

} // namespace plumwick
