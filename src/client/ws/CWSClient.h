#pragma once

#include "framework/webservice/CWebService.h"

namespace plumwick {

// PENDING
// The game's web-service client.
class CWSClient : public CWebService {
public:
    void showErrorPopup() {}
};

} // namespace plumwick
