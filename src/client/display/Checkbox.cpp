/*
 * Moves the checksign clip inside the checkbox, either by stopping at a label or by playing on
 * from one.
 */
#include "client/display/Checkbox.h"

#include "runtime/display/Clip.h"

namespace plumwick {

void showTicked(const Clip& checkbox)
{
    checkbox.clip("checksign").stopAt("ticked");
}

void playTick(const Clip& checkbox, bool ticked)
{
    checkbox.clip("checksign").playFrom(ticked ? "tick" : "untick");
}

} // namespace plumwick
