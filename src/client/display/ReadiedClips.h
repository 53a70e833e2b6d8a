#pragma once

#include "framework/display/CLayerManager.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace plumwick {

// Clips that a screen may open soon after it shows, as a dialogue or a popup that greets the player, built
// off the stage only so that readying the screen decodes their pictures and makes their textures too: the
// first frames of one decoded up to 40 ms of pictures at 1536 × 2048. The dialogue or popup still makes its
// own clip when it opens, from the same pictures, which these copies keep until they are cleared.
class ReadiedClips {
public:
    // A copy of the clip stopped at each of the frames, as it will show on the layer, with the texts that
    // `letter` sets, if any. A clip that no movie has is left out: what would open it reports that.
    void add(std::string_view linkageName, std::initializer_list<int> frames, std::string_view layerName,
             const std::function<void(const Clip&)>& letter = {});
    void clear() { m_arrivals.clear(); }

    const std::vector<CLayerManager::Arrival>& arrivals() const { return m_arrivals; }

private:
    std::vector<CLayerManager::Arrival> m_arrivals;
};

} // namespace plumwick
