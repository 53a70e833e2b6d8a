/*
 * Names the events that service clients dispatch, lists the codes of the service and gives typed
 * access to the result an event carries. The same name constants are used to dispatch and to
 * listen.
 */
#pragma once

#include "framework/events/CEventWithParam.h"
#include "framework/webservice/CWSEventObject.h"

namespace plumwick {

// The outcome of a service request. It carries a `CWSEventObject`, except at the end of a batch.
class CWebServiceEvent : public CEventWithParam {
public:
    // In a batch this comes once for each element of the reply's list, so a listener may hear it
    // several times from one client.
    static constexpr std::string_view ON_COMPLETE = "onComplete";
    // Built without a result, so its listener must not ask for `result`.
    static constexpr std::string_view ON_BATCH_COMPLETE = "onBatchComplete";
    // Follows the error callback of the call. The `service` in its result has the method appended
    // when the form held one.
    static constexpr std::string_view ON_ERROR = "onError";
    static constexpr std::string_view ON_MAINTENANCE = "onMaintenance";

    // What the service puts into the `code` of a reply's error object.
    enum Code {
        // The numbers are written out because they have to match what the service sends. A new
        // entry must not shift the others.
        ERR_NONE = 0,
        ERR_MISSING_PARAMETER = 10,
        ERR_REQUEST_FAILED = 11,
        ERR_CONNECTION_ERROR = 12,
        ERR_WRONG_PARAM_FORMAT = 13,
        ERR_MAINTENANCE = 50,
        ERR_OBJECT_TYPE_INCORRECT = 100,
        ERR_TRAINING_ID_INCORRECT = 101,
        ERR_NOT_FRIEND_ROOM = 102,
        ERR_TASK_TYPE_INCORRECT = 103,
        ERR_USER_NOT_FOUND = 1000,
        ERR_MISSION_NOT_FOUND = 1001,
        ERR_OBJECT_NOT_FOUND = 1002,
        ERR_TASK_NOT_FOUND = 1003,
        ERR_NOT_ENOUGH_ENERGY = 5000,
        ERR_NOT_ENOUGH_HEALTHPTS = 5001,
        ERR_NOT_ENOUGH_CARACSPTS = 5002,
        ERR_NOT_ENOUGH_SC = 5003,
        ERR_MISSING_ITEM = 5004,
        ERR_NOT_ENOUGH_WP = 5005,
        ERR_MISSING_ITEM_PRICE = 5006,
        ERR_NO_TRAINING_LEFT = 5007,
        ERR_CANNOT_HELP_FRIEND = 5008,
        ERR_MISSION_ALREADY_STARTED = 5009,
        ERR_MISSION_LEVEL_TOO_HIGH = 5010,
        ERR_NOT_ENOUGH_AGENTS = 5011,
        ERR_MISSION_SLOT_USED = 5012,
        ERR_MISSION_NOT_STARTED = 5013,
        ERR_MISSION_NOT_FINISHED = 5014,
        ERR_TEAM_FULL = 5015,
        ERR_TEAMMATE_ALREADY_EXISTS = 5016,
        ERR_TEAMMATE_NOT_FOUND = 5017,
        ERR_TASK_NOT_READY = 5018,
        ERR_TASK_NO_MORE_TODAY = 5019,
        ERR_CANNOT_HELP_IN_COROOM = 5020,
        ERR_NO_PENDING_MISSION = 5021,
        ERR_OBJECT_IN_USE = 5022,
        ERR_CANNOT_RUN_TASK_HERE = 5023,
        ERR_TASK_ALREADY_STARTED = 5024,
        ERR_MISSION_UNSYNCHRONIZED = 5025,
        ERR_MISSION_NO_GIFT = 5026,
        ERR_PROMOCODE_NOT_FOUND = 6000,
        ERR_PROMOCODE_EXPIRED = 6001,
        ERR_PROMOCODE_USED = 6002,
        // Named as a message, not an error, so a test for anything other than `ERR_NONE` would
        // catch it too.
        MSG_PLAYER_LEVEL_UP = 10000,
    };

    using CEventWithParam::CEventWithParam;

    // A reference, not a copy. A listener that needs the result later should copy it, which leaves
    // the reply itself shared.
    const CWSEventObject& result() const { return dataOf<CWSEventObject>(*this); }
};

} // namespace plumwick
