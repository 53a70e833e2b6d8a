/*
 * Encodes single calls as JSON texts, posts them as one form and splits the answer into one event
 * per result. The reply's "data" decides how it is split, and the closing event tells the listener
 * that the client is done.
 */
#include "framework/webservice/CWebServiceBatch.h"

#include "framework/debug/CDebug.h"
#include "framework/webservice/CWebServiceEvent.h"
#include "runtime/io/Json.h"

namespace plumwick {

namespace {

// A whole number is written as an integer: 3.0 becomes 3, while 2.5 stays a fraction.
Json toJson(const WSParam::Scalar& scalar)
{
    const double* number = std::get_if<double>(&scalar);
    if (number == nullptr) {
        return std::get<std::string>(scalar);
    }
    return WSParam::isWhole(*number) ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
}

Json toJson(const WSParam::List& list)
{
    Json array = Json::array();
    for (const WSParam::Scalar& element : list) {
        array.push_back(toJson(element));
    }
    return array;
}

// Finds or creates the place for a parameter. For "user[name]" the bracket is at 4, `rest` is
// "name]", and dropping its last character leaves the member "name" of the object "user".
Json& memberFor(Json& call, const std::string& name)
{
    const std::size_t bracket = name.find('[');
    if (bracket == std::string::npos) {
        return call[name];
    }
    Json& inner = call[name.substr(0, bracket)];
    // A plain value set earlier under the outer name gives way to an object here.
    if (!inner.is_object()) {
        inner = Json::object();
    }
    const std::string rest = name.substr(bracket + 1);
    return inner[rest.substr(0, rest.size() - 1)];
}

} // namespace

std::string CWebServiceBatch::encodeCall(std::string_view service, const WSParams& params)
{
    Json call{{"service", service}};
    for (const WSParam& param : params) {
        memberFor(call, param.name) =
            std::visit([](const auto& value) { return toJson(value); }, param.value);
    }
    return toJsonText(call);
}

void CWebServiceBatch::sendBatch(const WSParams& fields)
{
    post({.service = "batch", .params = buildForm({{"format", "JSON"}}, fields)});
}

void CWebServiceBatch::requestCompleteHandler(const CURLLoader& loader, Json reply)
{
    clearErrors(loader.service);

    CWSEventObject whole = CWSEventObject::fromReply(std::move(reply));
    const Json* data = whole.find("data");
    // Without "data" the whole reply is one result, under the name the batch was posted with.
    if (data == nullptr) {
        whole.service = loader.service;
        dispatch(CWebServiceEvent(CWebServiceEvent::ON_COMPLETE, std::move(whole)));
    } else if (data->is_array()) {
        for (const Json& element : *data) {
            dispatch(CWebServiceEvent(CWebServiceEvent::ON_COMPLETE, CWSEventObject::fromReply(element)));
        }
    } else {
        CDebug::log("Unexpected result", CDebug::TRACE_WARNING);
        CDebug::traceObject(*data, 0, CDebug::TRACE_WS);
    }
    // Follows all three cases, since the listener lets the client go only on this event.
    dispatch(CWebServiceEvent(CWebServiceEvent::ON_BATCH_COMPLETE));
}

} // namespace plumwick
