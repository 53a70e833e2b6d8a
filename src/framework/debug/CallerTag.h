#pragma once

#include <string>
#include <string_view>

namespace plumwick {

// Names a place in the source from the compiler's signature of its function, such as
// "[CLaunch/initialize():123]". A lambda counts as the function around it. Line 0 is left out, and without
// a signature the tag is "[no debug]".
std::string callerTag(std::string_view signature, unsigned line);

} // namespace plumwick
