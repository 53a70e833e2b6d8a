/*
 * Registers a callback with the host page and passes each message through `receive`, which turns
 * failures into log entries, to `handle`, which parses it and picks the action by `method`. Only
 * "showDialogNews" leads to an action, an acknowledgement sent back to the page; other methods are
 * just logged.
 */
#include "framework/webservice/CCallbackManager.h"

#include "framework/debug/CDebug.h"
#include "framework/mobile/HostPage.h"
#include "framework/tools/Texts.h"
#include "runtime/io/Json.h"

#include <fmt/format.h>

#include <stdexcept>

namespace plumwick {

namespace {

bool has(const Json& message, std::string_view key)
{
    // A key whose value is null counts as missing.
    return message.contains(key) && !message.at(key).is_null();
}

void acknowledgeNews(const Json& message, const std::string& asReceived)
{
    if (!has(message, "id") || !has(message, "callback")) {
        CDebug::log("Pb in response format", CDebug::TRACE_ERROR);
        return;
    }
    // A message that came as text goes back unchanged, not as newly written JSON.
    HostPage::callIfPresent("host.ack", Json::array({asReceived}));
    CDebug::log("host.ack " + asReceived, CDebug::TRACE_INFO);
}

void handle(const Json& received)
{
    const std::string text = plainText(received);
    // Text is parsed, while any other value is taken as the message itself.
    const std::optional<Json> message =
        received.is_string() ? parseJson(text) : std::optional<Json>(received);
    if (!message) {
        throw std::runtime_error("Invalid JSON in the message from the page");
    }

    const bool hasMethod = has(*message, "method");
    // "null" is only for the log; the branch below tests `hasMethod`, so a method really named
    // "null" is not taken for a missing one.
    const std::string method = hasMethod ? plainText(message->at("method")) : "null";
    CDebug::log(fmt::format("message received from :{}, {}", method, text));
    if (!hasMethod) {
        CDebug::log("no methods defined", CDebug::TRACE_ERROR);
    } else if (method == "showDialogNews") {
        acknowledgeNews(*message, text);
    }
}

void receive(const Json& message)
{
    if (message.is_null()) {
        CDebug::log("params empty", CDebug::TRACE_ERROR);
        return;
    }
    // Keeps a malformed message from throwing into the page's call.
    try {
        handle(message);
    } catch (const std::exception& error) {
        CDebug::log(error.what(), CDebug::TRACE_ERROR);
    }
}

} // namespace

CCallbackManager::CCallbackManager()
{
    // The page is looked up only here, so a manager constructed before there is one does not
    // register later.
    if (HostPage* page = *HostPage::current) {
        page->addCallback("sendDataToApp", {this, receive});
    }
}

} // namespace plumwick
