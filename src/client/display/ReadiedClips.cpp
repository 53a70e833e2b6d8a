#include "client/display/ReadiedClips.h"

#include "framework/resources/CResourceManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PicturePreparation.h"

#include <algorithm>
#include <stdexcept>

namespace plumwick {
namespace {

// Wherever the effect plays on the board, it is readied.
constexpr Rect EVERYWHERE{-1e6, -1e6, 2e6, 2e6};

// The most frames of the clip and of any clip inside it.
int longestIn(const DisplayObject& object)
{
    const auto* container = dynamic_cast<const Container*>(&object);
    if (container == nullptr) {
        return 1;
    }
    const auto* clip = dynamic_cast<const Clip*>(container);
    int longest = clip != nullptr ? clip->frameCount() : 1;
    for (const auto& child : container->children()) {
        longest = std::max(longest, longestIn(*child));
    }
    return longest;
}

// Stops the clip, and then each clip that it shows at that frame, at the frame, counting a shorter clip round
// again from its first: so the frames of a clip inside a shorter one are shown too.
void stopAllAt(DisplayObject& object, int frame)
{
    auto* container = dynamic_cast<Container*>(&object);
    if (container == nullptr) {
        return;
    }
    if (auto* clip = dynamic_cast<Clip*>(container)) {
        clip->stopAt((frame - 1) % std::max(clip->frameCount(), 1) + 1);
    }
    for (const auto& child : container->children()) {
        stopAllAt(*child, frame);
    }
}

// Adds to `needed` what it lacks of `needs`, and tells whether it lacked any.
bool addsNeeds(const std::vector<PictureNeed>& needs, std::vector<PictureNeed>& needed)
{
    bool adds = false;
    for (const PictureNeed& need : needs) {
        if (std::ranges::none_of(needed, [&](const PictureNeed& each) { return each.isOfSameCopy(need); })) {
            needed.push_back(need);
            adds = true;
        }
    }
    return adds;
}

} // namespace

void ReadiedClips::add(std::string_view linkageName, const std::vector<int>& frames,
                       std::string_view layerName, const std::function<void(const Clip&)>& letter)
{
    for (const int frame : frames) {
        try {
            Ref<Clip> clip = CResourceManager::createClip(linkageName);
            clip->stopAt(frame);
            if (letter) {
                letter(*clip);
            }
            m_arrivals.push_back({std::move(clip), layerName});
        } catch (const std::runtime_error&) {
            return;
        }
    }
}

void ReadiedClips::addEveryFrame(const std::function<Ref<Clip>()>& make, std::string_view layerName,
                                 const Matrix& within)
{
    const Container* layer = CLayerManager::getInstance().getLayer(layerName);
    const Matrix toScreen = layer != nullptr ? layer->stageTransform() : Matrix{};
    std::vector<PictureNeed> needed;
    try {
        const int frames = longestIn(*make());
        for (int frame = 1; frame <= frames; ++frame) {
            const Ref<Container> holder = makeRef<Container>();
            holder->setPosition(within.tx, within.ty);
            holder->setScale(within.magnification());
            Ref<Clip> clip = make();
            holder->addChild(clip);
            stopAllAt(*clip, frame);
            // Most frames draw their pictures at sizes that others draw them at too.
            if (addsNeeds(picturesToDecode(*holder, toScreen * holder->transform(), EVERYWHERE), needed)) {
                m_arrivals.push_back({holder, layerName});
            }
        }
    } catch (const std::runtime_error&) {
        return;
    }
}

} // namespace plumwick
