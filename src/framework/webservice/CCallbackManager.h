#pragma once

#include "runtime/core/Singles.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/io/JsonFwd.h"

namespace plumwick {

// Receives the messages of the host page, if there is one, through its callback "sendDataToApp", and
// acknowledges those it knows. A message is an object, or the JSON text of one, that names a `method`.
class CCallbackManager : public EventDispatcher {
public:
    CCallbackManager();
    static CCallbackManager& getInstance() { return single<CCallbackManager>(); }
};

} // namespace plumwick
