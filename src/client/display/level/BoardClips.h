// Making, placing and ending the clips that lie on the board.
#pragma once

#include "client/controller/gameplay/rules/CellGrid.h"
#include "runtime/display/Clip.h"

#include <string_view>

namespace plumwick {

// The size of a cell in the units of the tiles container. A cell's origin is its centre.
inline constexpr int SIZE_TILE = 200;
// From one cell to the next: there is no gap between them.
inline constexpr int OFFSET_X = SIZE_TILE;
inline constexpr int OFFSET_Y = SIZE_TILE;

void placeOnCell(DisplayObject& object, Cell cell);

// A clip that touches pass through.
Ref<Clip> createEffect(std::string_view linkageName);

// The effect that runs from one cell to another of its row or column. Its linkage name is the prefix followed
// by the number of cells it covers, both ends included, and its art points upwards.
Ref<Clip> createLineEffect(std::string_view prefix, Cell from, Cell to);

// Takes the clip, if there is one, off its parent and forgets it.
void removeClip(Ref<Clip>& clip);

// The clip takes itself off its parent when it sends that event.
void removeOnEvent(Clip& clip, std::string_view event);

} // namespace plumwick
