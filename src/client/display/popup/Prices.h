#pragma once

#include "shareddata/CGameResource.h"

namespace plumwick {

class Clip;

// The figure that a popup shows for a list of costs: the quantity of the first, or 0.
int shownPrice(const ResourceList& costs);

// Writes the player's PlumCash into a clip made from the `cash_counter` template, and hides its add button.
void fillCashCounter(Clip& counter);

} // namespace plumwick
