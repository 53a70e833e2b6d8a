#pragma once

namespace plumwick {

enum class FirstUse { Cannon, Bomb, Ice, HintBooster, EndBooster };

// Asks for the story of a special tile or a booster, the first time in a run that it is used.
void postFirstUseStory(FirstUse what);

} // namespace plumwick
