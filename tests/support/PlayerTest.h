#pragma once

#include "client/alias/MainPackageClient.h"
#include "client/config/Settings.h"
#include "client/controller/CAchievementManager.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CSaveFile.h"
#include "client/controller/CStatics.h"
#include "framework/alias/Factory.h"
#include "framework/enums/EFinalEventTypes.h"
#include "framework/events/CEventManager.h"
#include "framework/resources/CConfigResources.h"
#include "framework/text/CDictionaryManager.h"
#include "runtime/io/PackedFiles.h"
#include "support/AppTest.h"

#include <memory>
#include <string>
#include <string_view>

namespace plumwick {

// A test with the game's data but none of its screens: the settings, the dictionary, the map, the design
// files and the player are loaded, as they are at the end of the start-up.
class PlayerTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        loadGame();
    }

    // An orderly exit and a new start on the same documents.
    void relaunch()
    {
        restart();
        loadGame();
    }

    // A new start on this save file.
    void relaunchWith(const std::string& saveText)
    {
        stop();
        documents.write(SAVE, saveText);
        relaunch();
    }

    // A packed file by its resource name, such as "map.map.xml".
    static std::string packedText(std::string_view name)
    {
        return app().packedFiles().read(CConfigResources::getInstance().getUrl(name));
    }
    static XmlDocument packedXml(std::string_view name) { return XmlDocument(packedText(name)); }

    static CCtrlMyData& player() { return CCtrlMyData::getInstance(); }
    static const CLevelDescClient& level(int story)
    {
        return *CCtrlMapData::getInstance().getLevelByIdStory(story);
    }

    // Counts the events of one type on the bus from now on.
    std::shared_ptr<const int> countOnBus(std::string_view type)
    {
        const auto count = std::make_shared<int>(0);
        CEventManager::getInstance().unlisten(type, this);
        CEventManager::getInstance().listen(type, this, [count] { ++*count; });
        return count;
    }

    CSaveFile::PlayerKind playerKind = CSaveFile::PlayerKind::NEW_USER;

private:
    void loadGame()
    {
        turn([this] { parseDataFiles(); });
        const auto loads = countOnBus(EFinalEventTypes::PROFILE_UPDATED);
        turn([this] { playerKind = CSaveFile::getInstance().loadPlayer(); });
        ASSERT_TRUE(waitUntil([&] { return *loads == 1; }));
    }

    void parseDataFiles() const
    {
        Factory::registerPackage(MainPackageClient());
        Settings& settings = Settings::current();
        settings.parseLaunchParameters(options.launchParameters);

        const XmlDocument resourceList(app().packedFiles().read(settings.CONFIG_RESOURCES_URL));
        CConfigResources::getInstance().parseConfig(resourceList.root());
        CDictionaryManager::getInstance().addContent(
            packedXml("i18n.xml").root(), CDictionaryManager::CONTENT_XML, settings.commonDictionary());
        CCtrlMapData::getInstance().parseMap(packedXml("map.map.xml").root(), "map.map.xml");
        CStatics::getInstance().parseEntities(packedXml("config.entities.xml").root());
        CStatics::getInstance().parseSetting(packedXml("config.setting.xml").root());
        CAchievementManager::getInstance().createDataAchievements(
            packedXml("achievement.achievement.xml").root());
    }
};

} // namespace plumwick
