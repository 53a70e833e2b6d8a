#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Owned.h"

namespace plumwick {

class Clip;
class Container;

// The cloud of dust behind which the map changes: it gathers until it covers the spot, then bursts and
// clears. It plays on top of a container, and takes itself away at its end.
class HouseDestruction : public Owner {
public:
    enum class Start { GATHERING, COVERED };

    explicit HouseDestruction(Container& parent);

    Clip& clip() const { return *m_clip; }

    // From `Start::COVERED`, `onCovered` is called before this returns.
    void play(Start start, Callback<> onCovered, Callback<> onFinished);

private:
    Ref<Clip> m_clip;
};

} // namespace plumwick
