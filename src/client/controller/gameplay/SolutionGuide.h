#pragma once

#include "client/data/CSolutionData.h"

#include <cstddef>
#include <utility>

namespace plumwick {

class CLevelView;
class CTileView;

// Leads the player through a level's stored solution: the one tile that takes taps is the next of the list,
// and carries the marker.
class SolutionGuide {
public:
    SolutionGuide() = default;
    explicit SolutionGuide(CSolutionData solution) : m_solData(std::move(solution)) {}

    // Back to the start of the list, with no tile taking taps.
    void rewind(CLevelView& view);
    // Offers nothing beyond the end of the list.
    void offerNext(CLevelView& view);

private:
    CSolutionData m_solData;
    std::size_t m_next = 0;
    CTileView* m_offered = nullptr;
};

} // namespace plumwick
