/*
 * Builds a JSON record for each tracked event and sends or stores it, depending on the network.
 * The user id and time are written when the event happens, so a stored record that
 * `sendSaveTracer` posts later still tells when it was made. `post` flattens a record into request
 * parameters for both ways in.
 */
#include "client/ws/CWSTracker.h"

#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/services/CDeviceServices.h"
#include "client/services/CGoogleAnalytics.h"
#include "framework/debug/CDebug.h"
#include "framework/tools/Texts.h"
#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/io/Json.h"
#include "shareddata/values/JsonValues.h"

#include <fmt/format.h>

namespace plumwick {

namespace {

constexpr auto FIELDS = {"d1", "d2", "d3", "d4", "data", "uid", "ts", "method", "context"};

Json makeRecord(CWSTracker::Text d1, CWSTracker::Text d3, CWSTracker::Text d2, const Json& data)
{
    const Settings& settings = Settings::current();
    Json record = Json::object();
    for (const auto& [field, text] : {std::pair{"d1", d1}, {"d3", d3}, {"d2", d2}}) {
        if (text) {
            record[field] = *text;
        }
    }
    if (!settings.NUMBER_VERSION.empty()) {
        // Written as JSON text, because `post` turns each field into one plain parameter.
        record["d4"] = toJsonText({{"version", settings.NUMBER_VERSION}});
    }
    if (!data.is_null()) {
        record["data"] = toJsonText(data);
    }
    record["uid"] = settings.USERID;
    record["ts"] = app().now();
    record["method"] = CWSTracker::TRACKER;
    record["context"] = upperCased(*Constants::TYPE_OS);
    return record;
}

} // namespace

CWSTracker::CWSTracker()
{
    refuseSecond<CWSTracker>("Instance of CWSTracker already created, please use methode getInstance()");
}

CWSTracker& CWSTracker::getInstance()
{
    return single<CWSTracker>();
}

void CWSTracker::track(Text d1, Text d3, Text d2)
{
    // A null `Json` stands for no data, and the record then has no `data` field.
    track(d1, d3, d2, Json());
}

void CWSTracker::track(Text d1, Text d3, Text d2, const Json& data)
{
    const Json record = makeRecord(d1, d3, d2, data);
    if (CDeviceServices::getInstance().checkNetworkAvailable()) {
        post(record);
        CGoogleAnalytics::getInstance().addTracker(record);
    } else {
        CGoogleAnalytics::getInstance().saveTracker(record);
    }
    CDebug::log(fmt::format("track : {}, {}, {}{}", d1.value_or("null"), d3.value_or("null"),
                            d2.value_or("null"), data.is_null() ? "" : " , " + toJsonText(data)));
}

void CWSTracker::sendSaveTracer(const Json& record)
{
    if (CDeviceServices::getInstance().checkNetworkAvailable()) {
        post(record);
    } else {
        // The network may be gone again by now, so the record is stored once more. Unlike `track`,
        // this method does not call `addTracker`.
        CGoogleAnalytics::getInstance().saveTracker(record);
    }
}

void CWSTracker::post(const Json& record)
{
    const std::string& url = Settings::current().URL_TRACKER;
    if (url.empty()) {
        // Without an address nothing is posted, though `track` still hands the record to the
        // analytics service.
        return;
    }
    WSParams params;
    for (const char* field : FIELDS) {
        // Just the names in `FIELDS` are sent, in that order. An event tracked without a `d2`
        // posts no such parameter.
        if (const Json& value = memberAt(record, field); !value.is_null()) {
            params.emplace_back(field, plainText(value));
        }
    }
    sendRequestToUrl(url, params);
}

} // namespace plumwick
