#pragma once

#include <nlohmann/json_fwd.hpp>

namespace plumwick {

// Objects keep their keys in the order written. Headers include this file; only sources that work with the
// values include "runtime/io/Json.h", which is slow to compile.
using Json = nlohmann::ordered_json;

} // namespace plumwick
