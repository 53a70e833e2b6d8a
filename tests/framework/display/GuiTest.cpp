#include "../FrameworkTest.h"
#include "framework/display/gui/CGUIManager.h"
#include "framework/display/gui/CGUIManagerEvent.h"
#include "framework/engine/CIsoEvent.h"
#include "framework/engine/IIsoEngine.h"
#include "framework/enums/EFinalEventTypes.h"
#include "framework/events/CEventManager.h"
#include "framework/game/CGameModeEvent.h"
#include "framework/game/CGameModeManager.h"
#include "framework/resources/CResourceEvent.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Stage.h"
#include "support/TestServer.h"

namespace plumwick {
namespace {

struct Minimap : CInterfaceObject {
    using CInterfaceObject::CInterfaceObject;

    void zoomIn() override { ++zoom; }

    int zoom = 0;
};

// Serves as its own action manager, so the one object found under the engine's alias holds the
// count of fits.
struct Engine : IIsoEngine, IIsoEngine::ActionManager {
    IIsoEngine::ActionManager& actionManager() override { return *this; }
    void fitViewToLargestSize() override { ++fits; }

    int fits = 0;
};

struct GuiPackage : IAlias {
    GuiPackage()
    {
        // The listed types are those of the constructor arguments; Minimap inherits its
        // constructors from CInterfaceObject.
        set<Minimap, Stage*, EAlign::Code>("Minimap");
        set<Engine>(IIsoEngine::ALIAS);
    }
};

class GuiTest : public FrameworkTest {
protected:
    // Set in the constructor because it runs before SetUp().
    GuiTest() { options.screenSize = {800, 600}; }

    void SetUp() override
    {
        FrameworkTest::SetUp();
        Factory::registerPackage(GuiPackage());
        // The list names one movie, whose clip BAR is what the interface "bar" below is made of.
        server.serve("/list.xml", {R"(<data><resources><resource path="/gui.movie"/></resources></data>)"});
        server.serve("/gui.movie", {R"(<movie><clip name="BAR"/></movie>)"});
        CGUIManager::URL_RESOURCES = server.host();
        // Passes the managers' own events on to the bus. This is done before init(), which starts
        // on the resources.
        bus().registerListener(&CResourceManager::getInstance(), CResourceEvent::PACK_COMPLETE,
                               EFinalEventTypes::RESOURCE_MANAGER_PACK_COMPLETE);
        bus().registerListener(&CGameModeManager::getInstance(), CGameModeEvent::GAMEMODE_LOADED,
                               EFinalEventTypes::GAME_MANAGER_GAMEMODE_LOADED);

        // Listens before init(), so that "gui_ready" can't be missed; taking the calls at the end
        // lets each test start with an empty list.
        noteEvents(gui(), {CGUIManagerEvent::GUI_READY, CGUIManagerEvent::GUI_SWITCH_FULLSCREEN});
        // "bar" is made from a movie clip and "map" from the class behind an alias. "iso_engine"
        // matches neither and gets no interface. The list {"bar"} is what a mode without its own
        // configuration shows.
        gui().init(app().stage(),
                   {{"bar", "BAR", EAlign::BOTTOM_RIGHT, "gui"},
                    {"map", "Minimap", EAlign::CENTER, "gui"},
                    {"iso_engine", "UNKNOWN"}},
                   {"bar"}, server.host() + "/list.xml");
        frames(3);
        ASSERT_THAT(takeCalls(), ElementsAre("gui_ready"));
    }

    static CGUIManager& gui() { return CGUIManager::getInstance(); }
    static CEventManager& bus() { return CEventManager::getInstance(); }

    // Loads a mode and sends its loaded event by hand, since this bare mode has nothing to load.
    // The configuration has to be set before the manager gets the mode.
    static Ref<CModeObject> enterMode(std::optional<GuiConfig> config)
    {
        auto mode = makeRef<CModeObject>();
        mode->guiConfig = std::move(config);
        CGameModeManager::getInstance().loadGameMode(mode);
        mode->dispatch(CGameModeEvent::GAMEMODE_LOADED);
        return mode;
    }

    TestServer server;
};

TEST_F(GuiTest, EachModeShowsItsInterfacesPinnedToTheirPositions)
{
    const CInterfaceObject& bar = *gui().getInterfaceByName("bar");
    const CInterfaceObject& map = *gui().getInterfaceByName("map");
    EXPECT_EQ(gui().getInterfaceByName("iso_engine"), nullptr);

    enterMode(std::nullopt);
    EXPECT_TRUE(bar.parent() && !map.parent());
    // The bar hangs on the corner and the map on the centre, so the map moves half as far: (20,
    // -20) against (40, -40).
    EXPECT_EQ((Point{bar.x(), bar.y()}), (Point{40, -40}));

    enterMode(GuiConfig{"map"});
    EXPECT_TRUE(map.parent() && !bar.parent());
    EXPECT_EQ((Point{map.x(), map.y()}), (Point{20, -20}));
}

TEST_F(GuiTest, TheCurrentModeIsLoadedAgainOnlyByForce)
{
    CGameModeManager& modes = CGameModeManager::getInstance();
    const auto first = enterMode({});
    const auto second = enterMode({});
    EXPECT_TRUE(second->isActive() && !first->isActive());
    EXPECT_EQ(CGameModeManager::previousMode(), first.get());

    noteEvents(modes, {CGameModeEvent::GAMEMODE_CHANGED, CGameModeEvent::GAMEMODE_LOADED});
    // Without force the current mode is not entered again, and even its own loaded event is not
    // passed on.
    modes.loadGameMode(second);
    second->dispatch(CGameModeEvent::GAMEMODE_LOADED);
    EXPECT_THAT(calls, IsEmpty());
    modes.loadGameMode(second, true);
    // With force the change is announced at once; the loaded event would follow when the mode
    // sends it.
    EXPECT_THAT(calls, ElementsAre("gameModeChanged"));
    EXPECT_TRUE(second->isActive());
}

TEST_F(GuiTest, FullScreenComesBackAfterACallToThePage)
{
    bus().dispatch(EFinalEventTypes::GUI_OPTION_FULLSCREEN);
    bus().dispatch(EFinalEventTypes::FUNCTION_CALL_JS);
    EXPECT_THAT(calls, ElementsAre("gui_switch_fullscreen"));

    // Puts the stage back to normal, as a call to the page may do. The first check restores full
    // screen and the second finds nothing to do.
    app().stage().setDisplayState(Stage::DisplayState::NORMAL);
    gui().checkFullScreenState();
    gui().checkFullScreenState();
    EXPECT_TRUE(gui().isFullscreen());
    // One fit for each change of the display: into full screen, out of it and back. The second
    // check adds none.
    EXPECT_EQ(Factory::require<Engine>(IIsoEngine::ALIAS).fits, 3);
}

TEST_F(GuiTest, ZoomReachesTheInterfacesAndSceneEventsReachTheBus)
{
    bus().dispatch(EFinalEventTypes::GUI_OPTION_ZOOM_IN);
    EXPECT_EQ(dynamic_cast<Minimap&>(*gui().getInterfaceByName("map")).zoom, 1);

    noteEvents(bus(), {EFinalEventTypes::GUI_ISO_SCENE_READY});
    // The engine sends its own event type, and the test hears it on the bus under the final type.
    Factory::require<Engine>(IIsoEngine::ALIAS).dispatch(CIsoEvent(CIsoEvent::SCENE_READY));
    EXPECT_THAT(calls, ElementsAre("gui_iso_scene_ready"));
}

} // namespace
} // namespace plumwick
