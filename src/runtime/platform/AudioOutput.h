#pragma once

#include <memory>

namespace plumwick {

class Sound;

// The loudspeaker. This base class is the silent one.
class AudioOutput {
public:
    // 0 is no voice, which the other calls ignore.
    using Voice = int;

    virtual ~AudioOutput() = default;

    // Readies a sound so that it starts at once: decodes an effect, or opens a tune. It may take its time,
    // but not in this call.
    virtual void prepare(const std::shared_ptr<const Sound>& /*sound*/) {}
    // Lets go of what was readied for a tune that is not going to play.
    virtual void forget(const Sound& /*sound*/) {}

    // A streamed sound repeats until it is stopped; any other plays once.
    virtual Voice start(const std::shared_ptr<const Sound>& /*sound*/, double /*position*/, double /*volume*/)
    {
        return 0;
    }
    virtual void setVolume(Voice /*voice*/, double /*volume*/) {}
    virtual void stop(Voice /*voice*/) {}
};

} // namespace plumwick
