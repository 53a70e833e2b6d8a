#pragma once

#include "framework/display/CLayerManager.h"
#include "runtime/graphics/Geometry.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace plumwick {

// Clips that a screen may open soon after it shows, as a dialogue or a popup that greets the player, or an
// effect that its board may play, built off the stage only so that readying the screen decodes their
// pictures and makes their textures too: the first frames of one decoded up to 40 ms of pictures at
// 1536 × 2048. What opens or plays the clip still makes its own, from the same pictures, which their movie
// holds. The copies go to the readying, which lets go of them when it is done.
class ReadiedClips {
public:
    // A copy of the clip stopped at each of the frames, as it will show on the layer, with the texts that
    // `letter` sets, if any. A clip that no movie has is left out: what would open it reports that.
    void add(std::string_view linkageName, const std::vector<int>& frames, std::string_view layerName,
             const std::function<void(const Clip&)>& letter = {});
    // A copy of what `make` makes at each of its frames, and of the clips inside it at theirs, that draws a
    // picture at a size that the frames before did not, as it will show inside an object of the layer: an
    // effect on a board, placed by `make` as in the object, which lies through `within` from the layer's
    // units. That transform is upright and keeps the proportions.
    void addEveryFrame(const std::function<Ref<Clip>()>& make, std::string_view layerName,
                       const Matrix& within);
    void clear() { m_arrivals.clear(); }

    // The copies added since this was last asked, for the readying.
    std::vector<CLayerManager::Arrival> takeArrivals() { return std::exchange(m_arrivals, {}); }

private:
    std::vector<CLayerManager::Arrival> m_arrivals;
};

} // namespace plumwick
