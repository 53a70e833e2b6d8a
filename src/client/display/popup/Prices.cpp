/*
 * Gives popups the price figure to show and a cash counter without its add button; only the first
 * cost in a list counts.
 */
#include "client/display/popup/Prices.h"

#include "client/display/Counters.h"
#include "runtime/display/Clip.h"

namespace plumwick {

int shownPrice(const ResourceList& costs)
{
    return costs.empty() ? 0 : costs.front().wholeQuantity();
}

void fillCashCounter(Clip& counter)
{
    writeCash(counter);
    counter.child("bt_add").setVisible(false);
}

} // namespace plumwick
