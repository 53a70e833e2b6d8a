/*
 * Translates the game's requests into calls of named host page functions with a JSON array of
 * arguments. The save functions update the current settings and then tell the page, while page
 * changes and dialogs go through `announceAndCall`, which notifies the GUI manager first. In the
 * other direction, `init` subscribes to received calls, which are only logged.
 */
#include "framework/webservice/CJScriptCOM.h"

#include "framework/alias/DrelSettings.h"
#include "framework/alias/Factory.h"
#include "framework/debug/CDebug.h"
#include "framework/mobile/HostPage.h"
#include "framework/text/Translate.h"
#include "framework/webservice/CCallbackManager.h"
#include "framework/webservice/CJSEvent.h"
#include "runtime/io/Json.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace plumwick {

namespace {

void saveFlag(int& setting, bool on, std::string_view function)
{
    // The setting is a reference into the current settings, so it changes even without a page.
    // Muting the sound stores 1 and sends [1].
    setting = on ? 1 : 0;
    HostPage::callIfPresent(function, Json::array({setting}));
}

void announceAndCall(std::string_view function, const Json& arguments)
{
    // Without a GUI manager the event is skipped, but the call is still made. The event itself
    // does not depend on there being a page.
    if (auto* gui = Factory::getSingleton<EventDispatcher>("GUIManager")) {
        gui->dispatch(CJSEvent(CJSEvent::CALL_MADE));
    }
    HostPage::callIfPresent(function, arguments);
}

} // namespace

void CJScriptCOM::init()
{
    CCallbackManager::getInstance().listen(CJSEvent::CALL_RECEIVED, this, &CJScriptCOM::JSEventHandler);
}

void CJScriptCOM::JSEventHandler(const Event& event)
{
    // The event is rebuilt from its type just for the text; its data is read from the original.
    CDebug::log("JSEventHandler: " + CJSEvent(event.type).toString());
    if (const Json* data = CJSEvent::findData<Json>(event)) {
        CDebug::traceObject(*data);
    }
}

void CJScriptCOM::saveSoundState(bool muted)
{
    saveFlag(DrelSettings::current().SOUND_MUTE, muted, "host.saveSoundState");
}

void CJScriptCOM::saveMusicState(bool muted)
{
    saveFlag(DrelSettings::current().MUSIC_MUTE, muted, "host.saveMusicState");
}

void CJScriptCOM::saveRenderQuality(bool high)
{
    if (*HostPage::current != nullptr) {
        CDebug::log(fmt::format("saveRenderQuality: {}", high));
    }
    saveFlag(DrelSettings::current().RENDER_QUALITY, high, "host.saveRenderQuality");
}

void CJScriptCOM::notifyState(std::string_view state)
{
    HostPage::callIfPresent("host.setState", Json::array({state}));
}

void CJScriptCOM::setPage(std::string_view page, std::optional<std::string_view> extra)
{
    // The page function gets two arguments in either case: without an extra the second is null,
    // while an empty extra is passed as an empty text.
    announceAndCall("host.setPage", Json::array({page, extra ? Json(*extra) : Json()}));
}

void CJScriptCOM::setUrl(std::string_view first, std::string_view second, std::string_view third)
{
    announceAndCall("host.setUrl", Json::array({first, second, third}));
}

void CJScriptCOM::showDialogFeed(std::string_view eventName)
{
    // Null data counts as empty, so the dialog holds nothing but "evt".
    showDialogFeed(eventName, Json());
}

void CJScriptCOM::showDialogFeed(std::string_view eventName, const Json& data, int recipient)
{
    Json dialog{{"evt", eventName}};
    // A negative recipient is left out as well as 0.
    if (recipient > 0) {
        dialog["to"] = recipient;
    }
    if (!data.empty()) {
        dialog["data"] = data;
    }
    announceAndCall("host.showDialogFeed", Json::array({dialog}));
}

void CJScriptCOM::showDialogRequestInvite()
{
    showDialogRequestInvite(Json());
}

void CJScriptCOM::showDialogRequestInvite(const Json& data, const std::vector<std::string>& recipients)
{
    Json dialog = Json::object();
    if (!data.empty()) {
        dialog["data"] = data;
    }
    if (!recipients.empty()) {
        // Recipients travel as one text: "12" and "34" become "12,34".
        dialog["to"] = fmt::format("{}", fmt::join(recipients, ","));
    }
    // With neither data nor recipients the function is called without arguments, rather than with
    // an empty object.
    announceAndCall("host.showDialogRequestInvite", dialog.empty() ? Json::array() : Json::array({dialog}));
}

void CJScriptCOM::showDialogRequestHelp(const Item& item, int quantity)
{
    // The quantity goes in twice, in "data" beside the item's type and id, and in "words" beside
    // its name, which is translated here.
    const Json dialog{
        {"data", {{"qty", quantity}, {"type", item.type}, {"id", item.id}, {"ir", true}}},
        {"words", {{"RESOURCE_NAME", translate(item.name)}, {"RESOURCE_QTY", quantity}}},
    };
    announceAndCall("host.showDialogRequestHelp", Json::array({dialog}));
}

} // namespace plumwick
