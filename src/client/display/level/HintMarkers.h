#pragma once

#include "framework/tools/CTimer.h"
#include "runtime/core/Owned.h"

#include <vector>

namespace plumwick {

class CTileView;

// The markers of one hint, from when they are put on the tiles until they are hidden.
class HintMarkers : public Owner {
public:
    using Tiles = std::vector<CTileView*>;

    // In milliseconds.
    static constexpr double DURATION = 5000;

    bool areShown() const { return !m_tiles.empty(); }

    // The tiles must stay on the board until `hide`.
    void show(Tiles tiles);
    // Sets the markers going. Timed ones hide themselves after `DURATION`.
    void start(bool timed);
    void hide();

private:
    Tiles m_tiles;
    CTimer::Id m_timer = 0;
};

} // namespace plumwick
