#pragma once

#include "runtime/io/JsonFwd.h"

#include <string>

namespace plumwick {

class Dice;

// As a failing disk would: bytes flipped, lost, doubled or zeroed, or the end cut off.
std::string mutateBytes(std::string text, Dice& dice);

// As a careless editor would: still JSON, but with wrong types, huge numbers, missing keys, odd ids and
// dates.
Json mutateStructure(Json save, Dice& dice);

} // namespace plumwick
