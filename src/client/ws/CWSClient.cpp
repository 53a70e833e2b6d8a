/*
 * Adds logging and error handling around the web service's requests. A reply without `data`, or a
 * request that failed with a known kind of error, goes to `parseError`, which describes it, tracks
 * it and asks for the error popup. Closing that popup reloads the host page, at once or when
 * `RELOAD_GAME` arrives. `m_forceReload` carries the nature of the last error from the description
 * to that choice.
 */
#include "client/ws/CWSClient.h"

#include "client/controller/CCtrlMyData.h"
#include "client/event/EventClient.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "framework/mobile/HostPage.h"
#include "framework/tools/Texts.h"
#include "runtime/io/Json.h"
#include "shareddata/values/JsonValues.h"

namespace plumwick {

namespace {

constexpr std::string_view HTTP_PREFIX = "http_";

struct ErrorReport {
    std::string_view category = "WS";
    int code = 0;
    Json record = Json::object();
    bool forcesReload = false;
};

const Json* errorOf(const CWSEventObject& result)
{
    const Json* error = result.find("error");
    // An `error` field that is null counts as no error.
    return error != nullptr && !error->is_null() ? error : nullptr;
}

bool isIoError(std::string_view type)
{
    return lowerCased(type) == "ioerror";
}

bool isHttpError(std::string_view type)
{
    return type.find("http") != std::string_view::npos;
}

void describeReplyError(const Json& error, ErrorReport& report)
{
    for (const char* field : {"code", "level", "message"}) {
        // A field the error lacks is left out of the record instead of being sent as null.
        if (const Json& value = memberAt(error, field); !value.is_null()) {
            report.record[field] = value;
        }
    }
    report.code = cutToInt(plainText(memberAt(error, "code")));
}

void describeTransportError(std::string_view type, ErrorReport& report)
{
    if (isIoError(type)) {
        report.category = "IOERROR";
        report.record["message"] = type;
    } else if (isHttpError(type)) {
        report.category = "HTTP";
        // What follows the prefix is the code, so "http_404" gives 404. The `min` keeps `substr`
        // from throwing on a type shorter than the prefix: "http" has four characters, and cutting
        // at 4 leaves an empty text.
        report.code = cutToInt(type.substr(std::min(HTTP_PREFIX.size(), type.size())));
    }
    // This also covers a type that is neither of the two above: it keeps the category "WS" and the
    // code 0, but still forces the reload.
    report.forcesReload = true;
}

ErrorReport describe(const CWSEventObject& result)
{
    ErrorReport report;
    if (result.params) {
        report.record["params"] = encodeForm(*result.params);
    }
    // An `error` in the reply wins over the transport type, so it leaves `forcesReload` false even
    // when a type is set.
    if (const Json* error = errorOf(result)) {
        describeReplyError(*error, report);
    } else if (!result.type.empty()) {
        describeTransportError(result.type, report);
    } else {
        report.record["message"] = "invalid";
    }
    return report;
}

void logError(const Json* error)
{
    const std::string rule(37, '*');
    CDebug::log(rule, CDebug::TRACE_ERROR);
    CDebug::log("WS error :", CDebug::TRACE_ERROR);
    if (error == nullptr) {
        CDebug::log("Invalid data", CDebug::TRACE_ERROR);
    } else {
        for (const Json& value : *error) {
            CDebug::log(plainText(value), CDebug::TRACE_ERROR);
        }
    }
    CDebug::log(rule, CDebug::TRACE_ERROR);
}

void logResult(const CWSEventObject& result)
{
    CDebug::log("//-->> *************** START " + result.service + " *****************", CDebug::TRACE_WS);
    const Json fields = result.toJson();
    for (const auto& [key, value] : fields.items()) {
        CDebug::log("//-->> key: " + key, CDebug::TRACE_WS);
        CDebug::log("//-->> value: " + plainText(value), CDebug::TRACE_WS);
        if (value.is_array()) {
            CDebug::traceObject(value, 0, CDebug::TRACE_WS);
        }
    }
    CDebug::log("//-->> *************** END *****************", CDebug::TRACE_WS);
}

void reloadHostPage()
{
    HostPage::callIfPresent("reloadGame", Json::array());
}

} // namespace

void CWSClient::sendRequest(std::string_view service, WSParams params, WSCallback onComplete,
                            WSCallback onError)
{
    CDebug::log("send request : service :" + std::string(service), CDebug::TRACE_WS);
    for (const WSParam& param : params) {
        CDebug::log(param.name + " : " + param.text(), CDebug::TRACE_WS);
    }
    CWebService::sendRequest(service, std::move(params), std::move(onComplete), std::move(onError));
}

void CWSClient::onCompleteHTTP(const CWebServiceEvent& event)
{
    const CWSEventObject& result = event.result();
    // The presence of `data` alone decides: a reply that has it is logged as a result, even with
    // an `error` beside it.
    if (result.find("data") == nullptr) {
        logError(errorOf(result));
        parseError(event);
    } else {
        logResult(result);
    }
    CWebService::onCompleteHTTP(event);
    // Runs after failed replies too, so the callback has to tell from the result whether there is
    // data.
    result.completeCallback(result);
}

void CWSClient::onErrorHTTP(const CWebServiceEvent& event)
{
    const CWSEventObject& result = event.result();
    if (const Json* error = errorOf(result)) {
        logError(error);
        parseError(event);
    } else if (isIoError(result.type) || isHttpError(result.type)) {
        // A type that is neither of these, without an `error` field, leaves no record and no
        // popup.
        parseError(event);
    }
    CWebService::onErrorHTTP(event);
}

void CWSClient::parseError(const CWebServiceEvent& event)
{
    const ErrorReport report = describe(event.result());
    // Each error overwrites this, even while the popup is open, so the latest one decides what
    // closing it does.
    m_forceReload = report.forcesReload;
    // For the type "http_503" the record has the category "ERROR", the label "503" and the action
    // "HTTP".
    CWSTracker::getInstance().track("ERROR", std::to_string(report.code), report.category, report.record);
    showErrorPopup();
}

void CWSClient::showErrorPopup()
{
    // The flag is set and its old value read in one step. An error that finds it already set has
    // been tracked by now, but opens nothing.
    if (std::exchange(CCtrlMyData::getInstance().errorDetected, true)) {
        return;
    }
    m_popupError.open({this, [this] { onErrorPopupClosed(); }});
}

void CWSClient::onErrorPopupClosed()
{
    CDebug::log("btn reload");
    // The delayed reload needs all three conditions. A transport error reloads at once, even in a
    // game.
    if (enabled && CCtrlMyData::getInstance().ingame && !m_forceReload) {
        CEventManager::getInstance().listenOnce(EventClient::RELOAD_GAME, this, [] { reloadHostPage(); });
        CWSTracker::getInstance().track("ERROR", std::nullopt, "INTERNAL",
                                        {{"message", "ERROR : add an energy"}});
    } else {
        reloadHostPage();
    }
}

} // namespace plumwick
