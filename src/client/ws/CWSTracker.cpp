#include "client/ws/CWSTracker.h"

#include "client/services/CDeviceServices.h"
#include "client/services/CGoogleAnalytics.h"
#include "runtime/core/Singles.h"
#include "runtime/io/Json.h"

namespace plumwick {

CWSTracker& CWSTracker::getInstance()
{
    return single<CWSTracker>();
}

void CWSTracker::track(std::string_view d1, std::optional<std::string_view> d3, std::string_view d2)
{
    track(d1, d3, d2, Json());
}

void CWSTracker::track(std::string_view d1, std::optional<std::string_view> d3, std::string_view d2, const Json& data)
{
    Json record = {{"d1", d1}, {"d2", d2}};
    if (d3) {
        record["d3"] = *d3;
    }
    if (!data.is_null()) {
        record["data"] = toJsonText(data);
    }
    if (!CDeviceServices::getInstance().checkNetworkAvailable()) {
        CGoogleAnalytics::getInstance().saveTracker(record);
    }
}

} // namespace plumwick
