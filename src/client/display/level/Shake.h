#pragma once

#include "runtime/core/Callback.h"
#include "runtime/graphics/Geometry.h"

#include <optional>

namespace plumwick {

class DisplayObject;

// Jolts a display object about its place in quick random moves, and puts it back afterwards. The object must
// outlive the shake.
class Shake : public Owner {
public:
    // In seconds, for one move.
    static constexpr double TIME_SHAKE = 0.02;
    static constexpr int MOVES = 5;

    // A move goes less than twice the amplitude from the object's place, either way.
    Shake(DisplayObject& object, int amplitude) : m_object(object), m_amplitude(amplitude) {}

    // Stops by itself after `MOVES` moves, and then calls back.
    void startCounted(Callback<> onDone = {});
    void startEndless();
    // Harmless when nothing shakes.
    void stop();

private:
    void start(std::optional<int> moves);
    void move();
    void onMoved();
    int randomOffset() const;

    DisplayObject& m_object;
    int m_amplitude;
    std::optional<Point> m_place;
    std::optional<int> m_movesLeft;
    Callback<> m_onDone;
};

} // namespace plumwick
