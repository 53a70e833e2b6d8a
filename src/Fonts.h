#pragma once

namespace plumwick {

// The game's two embedded fonts.
class Fonts {
public:
    Fonts() = delete;

    static void registerAll();
};

} // namespace plumwick
