#pragma once

#include "framework/display/gui/CInterfaceObject.h"
#include "framework/game/CModeObject.h"
#include "runtime/core/ClassWide.h"
#include "runtime/core/Singles.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

struct CResourceObject;

// The GUI of an edition that runs inside a web page; the game for devices never starts it. It loads a list
// of art, builds the interfaces, shows those of the current game mode on their layers, and switches full
// screen and zoom. It is driven by `EFinalEventTypes` on the bus, which the application has to send or relay
// there, the end of the art's pack included.
class CGUIManager : public EventDispatcher {
public:
    struct InterfaceEntry {
        std::string id;
        // The alias of a `CInterfaceObject` that is built from (Stage*, EAlign::Code), or else a linkage name
        // of the application's own domain.
        std::string className;
        EAlign::Code fsPosition = EAlign::NONE;
        // An interface without a layer is never shown.
        std::string layer;
    };

    // Goes before every path of the art list.
    static inline ClassWide<std::string> URL_RESOURCES;

    CGUIManager();
    static CGUIManager& getInstance() { return single<CGUIManager>(); }

    void init(Stage& stage, std::vector<InterfaceEntry> interfaces, GuiConfig defaultConfig,
              std::string_view artListUrl);

    CInterfaceObject* getInterfaceByName(std::string_view id) const;

    bool isFullscreen() const;
    // Switches back if a call to the host page came while in full screen.
    void checkFullScreenState();

    Stage* mainStage() const { return m_mainStage; }
    // The stage's size at `init`, and the size that the interfaces are drawn for.
    int appWidth() const { return m_appSize.width; }
    int appHeight() const { return m_appSize.height; }
    static int referenceGUIWidth() { return 760; }
    static int referenceGUIHeight() { return 640; }
    // Half of what the reference size has more than the stage.
    double offsetX() const { return m_offset.x; }
    double offsetY() const { return m_offset.y; }
    // Interfaces are moved but never scaled.
    static double keepRatioOffsetX() { return 0; }
    static double keepRatioScaleX() { return 1; }
    static double newScaleX() { return 1; }
    static double newScaleY() { return 1; }

private:
    void onArtListLoaded(const CResourceObject& answer);
    void onPackComplete(const Event& event);
    Ref<CInterfaceObject> build(const InterfaceEntry& entry) const;
    void listenToBus();
    void onGameModeLoaded();
    void layOut();
    void switchFullscreen();
    void onPageCall();
    void zoom(std::string_view logLine, void (CInterfaceObject::*operation)());

    Stage* m_mainStage = nullptr;
    std::vector<InterfaceEntry> m_listInterfaces;
    std::map<std::string, Ref<CInterfaceObject>, std::less<>> m_interfaces;
    GuiConfig m_defaultConfig;
    GuiConfig m_config;
    PixelSize m_appSize;
    Point m_offset;
    // Before the last switch to full screen.
    PixelSize m_normalScreenSize;
    bool m_normalScreenForced = false;
};

} // namespace plumwick
