#pragma once

#include "runtime/core/Owned.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace plumwick {

class Sound;
class SoundChannel;

// One sound that is playing or paused. It owns its listeners, which end when the record goes.
struct CSoundObject : Owner {
    enum Type { TYPE_LIBRARY, TYPE_URL };

    std::string ID;
    Type type = TYPE_LIBRARY;
    // Nothing while a sound from an address is still on its way.
    std::shared_ptr<const Sound> sound;
    // The passes asked for; 0 is endless.
    int loops = 1;
    // Multiplies the volume of the group.
    double volumeModifier = 1;
    // Of the present pass; nothing when no channel was free.
    Ref<SoundChannel> channel;
    int loopsLeft = 1;
    bool isPaused = false;
    // False while it waits for its file, or has been paused from the first.
    bool hasStarted = false;
    // In milliseconds.
    double lastSavedPosition = 0;
};

struct CSoundGroupObject {
    std::string ID;
    double volume = 1;
    // In the order in which they were started.
    std::vector<std::unique_ptr<CSoundObject>> soundList;
    bool isMuted = false;
};

// Where a record was found. It is valid until a sound is started or removed.
struct CSoundResultObject {
    CSoundObject* soundObject = nullptr;
    CSoundGroupObject* soundGroupObject = nullptr;
    std::size_t index = 0;
};

} // namespace plumwick
