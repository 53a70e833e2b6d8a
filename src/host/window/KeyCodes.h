#pragma once

#include "runtime/events/KeyEvent.h"

#include <optional>

struct SDL_Keysym;

namespace plumwick {

// Nothing for a key that the game has no code for.
std::optional<KeyEvent> keyEventOf(const SDL_Keysym& key);

} // namespace plumwick
