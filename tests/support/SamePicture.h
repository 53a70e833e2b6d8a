#pragma once

#include "host/headless/HeadlessGame.h"
#include "runtime/graphics/Image.h"

#include <string>

namespace plumwick {

// Paints the screen as the window program does, only what changed, and compares it with the stage drawn
// anew without the caches. The two differ only by rounding where the painting is right.
class SamePicture {
public:
    explicit SamePicture(HeadlessGame& game) : m_game(game) {}

    // Paints, compares, and on a difference keeps the first one: where it lies and how large it is.
    void check(const std::string& moment);

    // "" when every comparison found the same picture.
    const std::string& firstDifference() const { return m_firstDifference; }
    int comparisons() const { return m_comparisons; }

private:
    HeadlessGame& m_game;
    std::string m_firstDifference;
    int m_comparisons = 0;
};

} // namespace plumwick
