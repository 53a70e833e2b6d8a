#pragma once

namespace plumwick {

class Clip;

// These take a clip made from the `checkbox` template.

// Shows the tick at once.
void showTicked(const Clip& checkbox);
// Plays the tick in or out, even while it is still on its way from an earlier change.
void playTick(const Clip& checkbox, bool ticked);

} // namespace plumwick
