#include "client/display/ReadiedClips.h"

#include "framework/resources/CResourceManager.h"
#include "runtime/display/Clip.h"

#include <stdexcept>

namespace plumwick {

void ReadiedClips::add(std::string_view linkageName, std::initializer_list<int> frames,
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

} // namespace plumwick
