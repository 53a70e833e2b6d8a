/*
 * Keeps containers by name in a map, while their stacking order lives in the child order of the
 * global container. Both must change together, which is why layers are made in `addLayer` and
 * dropped in `removeLayer`. The other methods look a layer up through the map and then act on its
 * container. `setStage` makes the whole stack part of a stage.
 */
#include "framework/display/CLayerManager.h"

#include "framework/tools/Texts.h"
#include "runtime/display/Stage.h"

#include <stdexcept>

namespace plumwick {

CLayerManager::CLayerManager() : m_globalContainer(makeRef<Container>())
{
    refuseSecond<CLayerManager>("CLayerManager already instanciated. Use CLayerManager.getInstance().");
}

void CLayerManager::addLayer(std::string_view name, int index)
{
    if (m_layers.contains(name)) {
        return;
    }
    auto layer = makeRef<Container>();
    layer->setName(name);
    layer->setTouchable(false);
    // A negative index becomes the child count, which is one past the last layer: with three
    // layers, -1 turns into 3.
    m_globalContainer->addChildAt(layer, index < 0 ? m_globalContainer->childCount() : index);
    m_layers.emplace(name, std::move(layer));
}

void CLayerManager::addLayers(const std::vector<std::string_view>& names)
{
    for (const std::string_view name : names) {
        addLayer(name);
    }
}

void CLayerManager::removeLayer(std::string_view name)
{
    if (const auto found = m_layers.find(name); found != m_layers.end()) {
        // The objects are detached one step before the layer goes, so one that is held elsewhere
        // does not stay the child of a layer that the map has forgotten.
        found->second->removeChildren();
        found->second->removeFromParent();
        m_layers.erase(found);
    }
}

void CLayerManager::clearLayer(std::string_view name)
{
    if (Container* layer = getLayer(name)) {
        layer->removeChildren();
    }
}

void CLayerManager::hideLayer(std::string_view name)
{
    if (Container* layer = getLayer(name)) {
        layer->setVisible(false);
    }
}

void CLayerManager::showLayer(std::string_view name)
{
    if (Container* layer = getLayer(name)) {
        layer->setVisible(true);
    }
}

Container* CLayerManager::getLayer(std::string_view name) const
{
    const auto found = m_layers.find(name);
    return found != m_layers.end() ? found->second.get() : nullptr;
}

// Pairs each object with the layer it will lie on. Unlike `addChild` it creates no layer: an
// arrival with an unknown layer or without an object is left out, and `ready` is handed on even if
// no part remains.
Owned<ScreenPreparation> CLayerManager::prepare(const std::vector<Arrival>& arrivals, Callback<> ready) const
{
    std::vector<ScreenPreparation::Part> parts;
    for (const auto& [object, layerName] : arrivals) {
        if (const auto layer = m_layers.find(layerName); layer != m_layers.end() && object) {
            parts.push_back({object, layer->second});
        }
    }
    return makeOwned<ScreenPreparation>(std::move(parts), std::move(ready));
}

void CLayerManager::changerLayerPosition(std::string_view name, int index)
{
    if (Container* layer = getLayer(name)) {
        m_globalContainer->setChildIndex(*layer, index);
    }
}

int CLayerManager::getLayerPosition(std::string_view name) const
{
    const Container* layer = getLayer(name);
    return layer != nullptr ? m_globalContainer->childIndex(*layer).value_or(-1) : -1;
}

void CLayerManager::addChild(Ref<DisplayObject> object, std::string_view layerName)
{
    addLayer(layerName);
    // The lookup cannot give null here, because `addLayer` has just made the layer or found it.
    getLayer(layerName)->addChild(std::move(object));
}

void CLayerManager::addChildAt(Ref<DisplayObject> object, std::string_view layerName, int index)
{
    addLayer(layerName);
    Container& layer = *getLayer(layerName);
    layer.addChildAt(std::move(object), index < 0 ? layer.childCount() : index);
}

// An object found by `getChildInfo` is a direct child of a layer, so its parent exists and is that
// layer. One that lies deeper, inside another object, is left alone.
void CLayerManager::removeChild(const DisplayObject& object)
{
    if (getChildInfo(object)) {
        object.parent()->removeChild(object);
    }
}

// Searches the layers in the order of their names, not of their stacking. The index returned is
// the object's place within its layer.
std::optional<CLayerManager::ChildInfo> CLayerManager::getChildInfo(const DisplayObject& object) const
{
    for (const auto& [name, layer] : m_layers) {
        if (const auto index = layer->childIndex(object)) {
            return ChildInfo{name, *index};
        }
    }
    return std::nullopt;
}

void CLayerManager::setStage(Container* stage)
{
    if (stage == nullptr) {
        throw std::invalid_argument("The _stage parameter cannot be null.");
    }
    m_stage = stage;
    m_stage->addChild(m_globalContainer);
}

void CLayerManager::setStageQuality(std::string_view quality)
{
    // Until the global container is attached to a stage there is none to set, and the quality
    // asked for is not kept for later.
    if (Stage* window = m_globalContainer->stage()) {
        window->quality = lowerCased(quality);
        window->requestDrawing();
    }
}

void CLayerManager::resize(Point position, double scale)
{
    m_globalContainer->setPosition(position.x, position.y);
    m_globalContainer->setScale(scale);
}

} // namespace plumwick
