/*
 * Builds the interface objects, puts on their layers those that the current game mode wants, and
 * keeps them laid out as the screen changes. Start-up is a chain of answers: `init` loads a list
 * of art, `onArtListLoaded` loads the pack it names, and `onPackComplete` builds the objects and
 * begins listening to the bus. After that, bus events drive the manager. The map of interfaces
 * owns the objects, so one that is off its layer is kept for a later mode.
 */
#include "framework/display/gui/CGUIManager.h"

#include "framework/alias/Factory.h"
#include "framework/debug/CDebug.h"
#include "framework/display/CLayerManager.h"
#include "framework/display/gui/CGUIManagerEvent.h"
#include "framework/engine/CIsoEvent.h"
#include "framework/engine/IIsoEngine.h"
#include "framework/enums/EFinalEventTypes.h"
#include "framework/events/CEventManager.h"
#include "framework/events/CFinalEvent.h"
#include "framework/game/CGameModeManager.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/Application.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Xml.h"

#include <algorithm>

namespace plumwick {

namespace {

constexpr std::string_view PACK_ID = "packGUI";
constexpr std::string_view NO_SCALE = "noScale";

// The loader's answer, whether its event was relayed or sent on the bus as it is.
const CResourceObject* answerIn(const Event& event)
{
    // A relayed event wraps the original one, so the loader's answer is looked for inside the
    // wrapper if there is one, and otherwise in the event itself. The result may be null, and it
    // points into data that the event carries, so it is meant for use during the handler.
    const auto* relayed = CEventWithParam::findData<CFinalEventObject>(event);
    return CEventWithParam::findData<CResourceObject>(relayed != nullptr ? *relayed->event : event);
}

// Passes the scene engine's events on to the bus under the interface's own event names, so that
// listeners need the bus and not the engine.
void relaySceneEvents()
{
    auto* engine = Factory::getSingleton<IIsoEngine>(IIsoEngine::ALIAS);
    CEventManager& bus = CEventManager::getInstance();
    bus.registerListener(engine, CIsoEvent::TRIGGER_ACTION, EFinalEventTypes::GUI_ISO_TRIGGER_ACTION);
    bus.registerListener(engine, CIsoEvent::SCENE_LOADED, EFinalEventTypes::GUI_ISO_SCENE_LOADED);
    bus.registerListener(engine, CIsoEvent::SCENE_READY, EFinalEventTypes::GUI_ISO_SCENE_READY);
    bus.registerListener(engine, CIsoEvent::SCENE_UNLOADED, EFinalEventTypes::GUI_ISO_SCENE_UNLOADED);
    bus.registerListener(engine, CIsoEvent::OBJECT_MOVE, EFinalEventTypes::GUI_ISO_OBJECT_MOVE);
    bus.registerListener(engine, CIsoEvent::MOVE_COMPLETE, EFinalEventTypes::GUI_ISO_MOVE_COMPLETE);
}

} // namespace

CGUIManager::CGUIManager()
{
    refuseSecond<CGUIManager>(
        "CGUIManager already instanciated, please use Factory.getSingleton('GUIManager') intead of new...");
}

void CGUIManager::init(Stage& stage, std::vector<InterfaceEntry> interfaces, GuiConfig defaultConfig,
                       std::string_view artListUrl)
{
    m_mainStage = &stage;
    stage.scaleMode = NO_SCALE;
    m_appSize = stage.screenSize();
    m_listInterfaces = std::move(interfaces);
    // The default is kept apart from the current configuration, because `onGameModeLoaded` falls
    // back to it for a mode that brings none.
    m_defaultConfig = std::move(defaultConfig);
    m_config = m_defaultConfig;

    CResourceManager::getInstance().load(
        artListUrl, {this, [this](const CResourceObject& answer) { onArtListLoaded(answer); }});
}

void CGUIManager::onArtListLoaded(const CResourceObject& answer)
{
    auto& resources = CResourceManager::getInstance();
    const XmlDocument list(resources.takeText(answer.ID).value_or(""));
    if (!list) {
        CDebug::log("error loading file : " + answer.url, CDebug::TRACE_ERROR);
        return;
    }

    std::vector<std::string> paths;
    for (const XmlNode resource : list.root().child("resources").children("resource")) {
        // The path in the list is joined directly to the resource base, with no separator put
        // between them.
        paths.push_back(*URL_RESOURCES + resource.attribute("path").value());
    }
    // Listening starts before the pack is requested, so a completion that comes at once is not
    // missed.
    CEventManager::getInstance().listen(EFinalEventTypes::RESOURCE_MANAGER_PACK_COMPLETE, this,
                                        &CGUIManager::onPackComplete);
    resources.loadPack(paths, CResourceManager::CURRENT_DOMAIN, PACK_ID);
}

void CGUIManager::onPackComplete(const Event& event)
{
    const CResourceObject* answer = answerIn(event);
    // The bus announces other packs by the same event, so the pack id decides. An event without an
    // answer is ignored as well.
    if (answer == nullptr || answer->packID != PACK_ID) {
        return;
    }
    CEventManager& bus = CEventManager::getInstance();
    // From here on a further completion no longer arrives, so the interfaces are built once.
    bus.unlisten(EFinalEventTypes::RESOURCE_MANAGER_PACK_COMPLETE, this);

    for (const InterfaceEntry& entry : m_listInterfaces) {
        // An entry for which nothing could be built gets no place in the map. `getInterfaceByName`
        // then returns null for it, and `onGameModeLoaded` passes over it.
        if (Ref<CInterfaceObject> built = build(entry)) {
            built->setName(entry.id);
            m_interfaces[entry.id] = std::move(built);
        }
        if (entry.id == "iso_engine") {
            relaySceneEvents();
        }
    }

    listenToBus();
    // All interfaces are in the map by now, so a listener can already look them up. The first
    // layout comes later, with a game mode or a resize.
    dispatch(CGUIManagerEvent(CGUIManagerEvent::GUI_READY));
    // The stage's event is put on the bus under its own name, and the manager hears it there like
    // any other listener.
    bus.registerListener(m_mainStage, Stage::RESIZE, Stage::RESIZE);
    bus.listen(Stage::RESIZE, this, &CGUIManager::layOut);
}

// Tries a class registered with the factory first. Failing that, it takes art of the same name
// from the application's domain and wraps it in a plain interface object, so both kinds are
// handled alike afterwards. Null means that neither was found.
Ref<CInterfaceObject> CGUIManager::build(const InterfaceEntry& entry) const
{
    if (auto coded =
            Factory::getNewInstance<CInterfaceObject>(entry.className, m_mainStage, entry.fsPosition)) {
        return coded;
    }
    Ref<DisplayObject> art = app().domain().create(entry.className);
    if (!art) {
        return nullptr;
    }
    auto plain = makeRef<CInterfaceObject>(m_mainStage, entry.fsPosition);
    plain->addChild(std::move(art));
    return plain;
}

void CGUIManager::listenToBus()
{
    CEventManager& bus = CEventManager::getInstance();
    bus.listen(EFinalEventTypes::GAME_MANAGER_GAMEMODE_LOADED, this, &CGUIManager::onGameModeLoaded);
    bus.listen(EFinalEventTypes::GUI_OPTION_FULLSCREEN, this, &CGUIManager::switchFullscreen);
    bus.listen(EFinalEventTypes::FUNCTION_CALL_JS, this, &CGUIManager::onPageCall);
    bus.listen(EFinalEventTypes::GUI_OPTION_ZOOM_IN, this,
               [this] { zoom("Zoom In", &CInterfaceObject::zoomIn); });
    bus.listen(EFinalEventTypes::GUI_OPTION_ZOOM_OUT, this,
               [this] { zoom("Zoom Out", &CInterfaceObject::zoomOut); });
}

CInterfaceObject* CGUIManager::getInterfaceByName(std::string_view id) const
{
    const auto found = m_interfaces.find(id);
    return found != m_interfaces.end() ? found->second.get() : nullptr;
}

// Brings the layers in line with the mode that was loaded. Without a current mode, everything
// stays as it is.
void CGUIManager::onGameModeLoaded()
{
    const CModeObject* mode = CGameModeManager::currentMode();
    if (mode == nullptr) {
        return;
    }
    m_config = mode->guiConfig.value_or(m_defaultConfig);

    CLayerManager& layers = CLayerManager::getInstance();
    for (const InterfaceEntry& entry : m_listInterfaces) {
        CInterfaceObject* object = getInterfaceByName(entry.id);
        if (object == nullptr) {
            continue;
        }
        // For a configuration with just "map" and "chat", an object called "shop" is taken off its
        // layer. "chat" is added if it lies on no layer, and stays at its place if it already
        // does. An entry with an empty layer name is not added here.
        if (std::ranges::find(m_config, entry.id) == m_config.end()) {
            layers.removeChild(*object);
        } else if (!layers.getChildInfo(*object) && !entry.layer.empty()) {
            // The layer shares ownership with the map, so removing the object from the layer later
            // does not destroy it.
            layers.addChild(object->shared_from_this(), entry.layer);
        }
    }
    layOut();
}

void CGUIManager::layOut()
{
    const PixelSize size = m_mainStage->screenSize();
    // Half the difference between the reference size and the screen: a reference width of 800 on a
    // screen of 1000 gives -100. Dividing by 2.0 keeps the half of an odd difference. The offset
    // is renewed before the objects are laid out.
    m_offset = {(referenceGUIWidth() - size.width) / 2.0, (referenceGUIHeight() - size.height) / 2.0};
    for (const auto& [id, object] : m_interfaces) {
        object->applyFullscreen();
    }
    if (auto* engine = Factory::getSingleton<IIsoEngine>(IIsoEngine::ALIAS)) {
        engine->actionManager().fitViewToLargestSize();
    }
}

bool CGUIManager::isFullscreen() const
{
    return m_mainStage != nullptr && m_mainStage->displayState() == Stage::DisplayState::FULL_SCREEN;
}

// Clearing the flag first uses up a request made by `onPageCall`, whichever way the display then
// switches.
void CGUIManager::switchFullscreen()
{
    m_normalScreenForced = false;
    if (isFullscreen()) {
        m_mainStage->setDisplayState(Stage::DisplayState::NORMAL);
        return;
    }
    // Must be read before the switch, since afterwards the stage would report the full screen's
    // size.
    m_normalScreenSize = m_mainStage->screenSize();
    m_mainStage->scaleMode = NO_SCALE;
    m_mainStage->setDisplayState(Stage::DisplayState::FULL_SCREEN);
}

// Does not leave full screen itself. It records the wish and announces it, and a later call of
// `checkFullScreenState` carries it out through `switchFullscreen`.
void CGUIManager::onPageCall()
{
    if (isFullscreen()) {
        m_normalScreenForced = true;
        dispatch(CGUIManagerEvent(CGUIManagerEvent::GUI_SWITCH_FULLSCREEN));
    }
}

void CGUIManager::checkFullScreenState()
{
    if (m_normalScreenForced) {
        switchFullscreen();
    }
}

// `operation` is a pointer to a member function, so zooming in and out share this loop. It reaches
// the interfaces that lie on no layer at the moment too, because it walks the map and not the
// layers.
void CGUIManager::zoom(std::string_view logLine, void (CInterfaceObject::*operation)())
{
    CDebug::log(logLine);
    for (const auto& [id, object] : m_interfaces) {
        (object.get()->*operation)();
    }
}

} // namespace plumwick
