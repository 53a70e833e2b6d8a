#pragma once

#include "client/controller/popup/PopupSlot.h"
#include "client/display/popup/CPopupError.h"
#include "framework/webservice/CWebService.h"

#include <string_view>

namespace plumwick {

// The game's web-service client. It logs requests and replies, turns every failure into an "ERROR" tracker
// record, and shows the connection-error popup for the first one of the run.
class CWSClient : public CWebService {
public:
    void parseError(const CWebServiceEvent& event);
    void showErrorPopup();

protected:
    void sendRequest(std::string_view service, WSParams params, WSCallback onComplete = {},
                     WSCallback onError = {}) override;
    void onCompleteHTTP(const CWebServiceEvent& event) override;
    void onErrorHTTP(const CWebServiceEvent& event) override;

private:
    void onErrorPopupClosed();

    // The last error was one of the transport.
    bool m_forceReload = false;
    PopupSlot<CPopupError> m_popupError;
};

} // namespace plumwick
