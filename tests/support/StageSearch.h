#pragma once

#include "runtime/graphics/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

// What a player can see and touch on the running application's stage.
namespace plumwick {

class DisplayObject;

// The topmost shown object for a path such as "POPUP_QUIT/bt_close". Each step is an instance name or a
// linkage name, at any depth below the step before.
DisplayObject* findShown(std::string_view path);

// A place on the screen where a touch reaches the object. Nothing if it is covered or off the screen.
std::optional<Point> touchPointOf(const DisplayObject& object);

// Everything shown that listens for taps, whether or not it is covered.
std::vector<const DisplayObject*> shownTapListeners();

} // namespace plumwick
