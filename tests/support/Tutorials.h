#pragma once

#include <functional>

// Ways past tutorials, dialogues and the social popups that the tutorial file opens, by real taps.
namespace plumwick {

class HeadlessGame;

// Waits for the tutorial on screen to ask for a tap, and gives it: one line of a dialogue, or a popup's way
// out. `beforeTap` may look at the screen first. Throws when there is nothing to tap.
void tapTutorialOn(HeadlessGame& game, const std::function<void()>& beforeTap = {});

// Taps until no tutorial plays, and returns the number of taps. Without a tutorial no time passes.
//
// The tutorials act as well: a new player's first one ends by opening level 1's intro popup, and that of
// level 1 joins the tiles 0_0 and 3_0.
int passTutorials(HeadlessGame& game, const std::function<void()>& beforeEachTap = {});

} // namespace plumwick
