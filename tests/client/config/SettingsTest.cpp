/*
 * Checks how launch options turn into the program's settings. Each test changes `options`, calls
 * `relaunch()` for the change to take effect, and then reads `Settings::current()` again.
 */
#include "client/config/Constants.h"
#include "framework/debug/CDebug.h"
#include "support/PlayerTest.h"

namespace plumwick {

namespace {

using SettingsTest = PlayerTest;

TEST_F(SettingsTest, TheDeviceDecidesLanguageUserAndKind)
{
    // These parameters disagree with the device on purpose: neither "fr" nor "7" may reach the
    // settings.
    options.launchParameters = {{"lang", "fr"}, {"userid", "7"}};
    options.os = Options::Os::IOS;
    // German is kept, while "pt" falls back to "en".
    for (const auto& [device, chosen] : {std::pair("de", "de"), {"pt", "en"}}) {
        options.language = device;
        relaunch();
        EXPECT_EQ(Settings::current().CONFIG_RESOURCES_URL,
                  std::string("resource/master/locale/") + chosen + "/resource.xml");
        EXPECT_EQ(Settings::current().USERID, app().deviceId());
        EXPECT_TRUE(Constants::isIos());
    }
}

TEST_F(SettingsTest, TheLogIsSilentUnlessTheDebugParameterIsGiven)
{
    EXPECT_EQ(*CDebug::logMode, CDebug::LOG_OFF);
    options.launchParameters = {{"debug", "1"}};
    relaunch();
    EXPECT_TRUE(Settings::current().DEBUG);
    EXPECT_NE(*CDebug::logMode, CDebug::LOG_OFF);
}

TEST_F(SettingsTest, AddressesAreBuiltOnlyOnConfiguredHosts)
{
    // The joined string is empty only if both addresses are.
    EXPECT_EQ(Settings::current().URL_TRACKER + Settings::current().URL_CONFIG_MOBILE, "");

    // Nothing listens on these ports.
    options.configuration = {{"trackerHost", "http://127.0.0.1:1/"},
                             {"contentHost", "http://127.0.0.1:2"},
                             {"developmentHost", "http://127.0.0.1:3"}};
    relaunch();
    // The tracker's host ends in a slash and the content host does not, yet both addresses have
    // exactly one before the path.
    EXPECT_EQ(Settings::current().URL_TRACKER, "http://127.0.0.1:1/tracker.php?app=pwk_mobile_prod");
    EXPECT_TRUE(Settings::current().URL_CONFIG_MOBILE.starts_with(
        "http://127.0.0.1:2/media/mobile/configMobile.xml?nocache=17"));
    // A development host alone gives no address; the development context must be on too, as below.
    EXPECT_EQ(Settings::current().URL_OG, "");

    options.developmentContext = true;
    relaunch();
    EXPECT_EQ(Settings::current().URL_OG, "http://127.0.0.1:3/torquel/dev/web/og.php?og=");
    EXPECT_EQ(Settings::current().APP_NAME, "torquel_dev");
}

} // namespace

} // namespace plumwick
