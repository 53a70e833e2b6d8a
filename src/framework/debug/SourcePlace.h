#pragma once

#include <version>

// Debian 12's clang, which reads this code for clang-tidy, knows only the forerunner of the standard class.
#ifdef __cpp_lib_source_location
#include <source_location>
#else
#include <experimental/source_location>
#endif

namespace plumwick {

#ifdef __cpp_lib_source_location
using SourcePlace = std::source_location;
#else
using SourcePlace = std::experimental::source_location;
#endif

} // namespace plumwick
