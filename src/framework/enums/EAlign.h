#pragma once

namespace plumwick {

// Where an interface is pinned on the stage. A position is the sum of its row and its column.
struct EAlign {
    enum Code {
        NONE = 0,

        V_TOP = 10,
        V_CENTER = 20,
        V_BOTTOM = 30,

        H_LEFT = 1,
        H_CENTER = 2,
        H_RIGHT = 3,

        TOP_LEFT = V_TOP + H_LEFT,
        TOP_CENTER = V_TOP + H_CENTER,
        TOP_RIGHT = V_TOP + H_RIGHT,
        CENTER_LEFT = V_CENTER + H_LEFT,
        CENTER = V_CENTER + H_CENTER,
        CENTER_RIGHT = V_CENTER + H_RIGHT,
        BOTTOM_LEFT = V_BOTTOM + H_LEFT,
        BOTTOM_CENTER = V_BOTTOM + H_CENTER,
        BOTTOM_RIGHT = V_BOTTOM + H_RIGHT,
    };
};

} // namespace plumwick
