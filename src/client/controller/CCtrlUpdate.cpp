/*
 * Runs the update offer as a chain of callbacks. `checkUpdate` splits the application's own
 * version and starts loading the configuration, `onConfigLoaded` compares the version found there,
 * and `openPopup` shows the offer and has a refusal reported. The own version is stored before the
 * load starts, because the callback reads it. A configuration or version part that cannot be read
 * ends the chain without a popup.
 */
#include "client/controller/CCtrlUpdate.h"

#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/event/EventClient.h"
#include "client/services/CDeviceServices.h"
#include "client/ws/CWSTracker.h"
#include "framework/resources/CResourceManager.h"
#include "framework/tools/Texts.h"
#include "runtime/Application.h"
#include "runtime/io/Xml.h"
#include "runtime/services/Services.h"

#include <charconv>

namespace plumwick {

namespace {

using Version = std::vector<std::string>;

// Major, minor and patch.
constexpr std::size_t VERSION_PARTS = 3;
// The file is one line. Reading megabytes in its place would hold up a frame.
constexpr std::size_t MAX_CONFIGURATION_BYTES = 65536;
// The reports know it by this spelling.
constexpr std::string_view TRACKER_ACTION = "UDPATE_GAME";

// The number in a part's leading digits.
std::optional<unsigned long long> partOf(const Version& version, std::size_t index)
{
    if (index >= version.size()) {
        return std::nullopt;
    }
    const std::string& text = version[index];
    unsigned long long number = 0;
    // Parsing stops at the first character that is not a digit, so "12b" gives 12. An empty part,
    // "b12" and a number too large for the type give nothing.
    const bool read = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    return read ? std::optional(number) : std::nullopt;
}

bool isNewer(const Version& remote, const Version& current)
{
    // Parts are compared as numbers from the left, and the first difference decides: 1.10.0 is
    // newer than 1.9.3, because 10 exceeds 9.
    for (std::size_t index = 0; index < VERSION_PARTS; ++index) {
        const auto theirs = partOf(remote, index);
        const auto ours = partOf(current, index);
        // A part missing on either side settles for "not newer", so 1.2 does not replace 1.2.0.
        // But 2.0 does, since its first part has already decided.
        if (!theirs || !ours) {
            return false;
        }
        if (*theirs != *ours) {
            return *theirs > *ours;
        }
    }
    return false;
}

Version remoteVersionIn(std::string_view configuration)
{
    const XmlDocument document(configuration);
    const XmlNode update = document.root().child("update");
    const auto own = update.attribute(Constants::isIos() ? "versionIOS" : "versionAndroid");
    // The platform's own attribute takes precedence, and "versionNumber" serves when that one is
    // missing.
    return splitAt((own.empty() ? update.attribute("versionNumber") : own).value(), '.');
}

} // namespace

CCtrlUpdate& CCtrlUpdate::getInstance()
{
    return single<CCtrlUpdate>();
}

void CCtrlUpdate::checkUpdate()
{
    if (m_check || !CDeviceServices::getInstance().checkNetworkAvailable()) {
        return;
    }
    // Set before the load and not cleared afterwards, so a load that fails is not tried again in
    // this run.
    m_check = true;
    const Settings& settings = Settings::current();
    m_currentVersionNumber = splitAt(settings.NUMBER_VERSION, '.');
    if (!settings.URL_CONFIG_MOBILE.empty()) {
        const auto loaded = [this](const CResourceObject& result) { onConfigLoaded(result); };
        CResourceManager::getInstance().load(settings.URL_CONFIG_MOBILE, Settings::DOMAIN_MAIN,
                                             {this, loaded}, {}, CResourceManager::TYPE_URLLOADER);
    }
}

void CCtrlUpdate::onConfigLoaded(const CResourceObject& result)
{
    const auto configuration = CResourceManager::getInstance().takeText(result.ID);
    if (!configuration || configuration->size() > MAX_CONFIGURATION_BYTES) {
        return;
    }
    if (isNewer(remoteVersionIn(*configuration), m_currentVersionNumber)) {
        openPopup();
    }
}

void CCtrlUpdate::openPopup()
{
    m_view.open({});
    m_view->listen(EventClient::CLICK_UPDATE, this, &CCtrlUpdate::onAccepted);
    m_view.onClose({this, [] { CWSTracker::getInstance().track("POPUP", "REFUSED", TRACKER_ACTION); }});
}

void CCtrlUpdate::onAccepted()
{
    CWSTracker::getInstance().track("POPUP", "ACCEPTED", TRACKER_ACTION);
    Services::openPage(app().options().configured(Constants::isIos() ? "iosStoreLink" : "androidStoreLink"));
    m_view.hide();
}

} // namespace plumwick
