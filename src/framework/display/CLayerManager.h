#pragma once

#include "runtime/core/Singles.h"
#include "runtime/display/Container.h"
#include "runtime/display/ScreenPreparation.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// The stack of named layers on which everything is shown. All of them lie in one global container, so the
// whole application is moved and scaled in one place. Adding to a layer that does not exist creates it on
// top; any other operation on such a name does nothing.
class CLayerManager {
public:
    struct ChildInfo {
        std::string layerName;
        int index = 0;
    };
    struct Arrival {
        Ref<DisplayObject> object;
        std::string_view layerName;
    };

    CLayerManager();
    static CLayerManager& getInstance() { return single<CLayerManager>(); }

    // A layer that exists stays where it is. A negative index means the top.
    void addLayer(std::string_view name, int index = -1);
    void addLayers(const std::vector<std::string_view>& names);
    void removeLayer(std::string_view name);
    void clearLayer(std::string_view name);
    void hideLayer(std::string_view name);
    void showLayer(std::string_view name);
    Container* getLayer(std::string_view name) const;
    void changerLayerPosition(std::string_view name, int index);
    // -1 for a name that is no layer.
    int getLayerPosition(std::string_view name) const;

    void addChild(Ref<DisplayObject> object, std::string_view layerName);
    void addChildAt(Ref<DisplayObject> object, std::string_view layerName, int index = -1);
    // Does nothing for an object that lies on no layer.
    void removeChild(const DisplayObject& object);
    std::optional<ChildInfo> getChildInfo(const DisplayObject& object) const;

    // Readies objects that are about to be added to layers, so that the frame which first shows them is not
    // late. `ready` is called in a later frame, also when a layer does not exist.
    Owned<ScreenPreparation> prepare(const std::vector<Arrival>& arrivals, Callback<> ready) const;

    // Attaches the global container on top of what the stage shows. Throws std::invalid_argument for none.
    void setStage(Container* stage);
    Container* stage() const { return m_stage; }
    void setStageQuality(std::string_view quality);

    Container& globalContainer() const { return *m_globalContainer; }
    void resize(Point position, double scale);

private:
    Container* m_stage = nullptr;
    Ref<Container> m_globalContainer;
    std::map<std::string, Ref<Container>, std::less<>> m_layers;
};

} // namespace plumwick
