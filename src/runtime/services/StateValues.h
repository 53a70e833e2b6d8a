#pragma once

#include "runtime/io/Json.h"

#include <cstdint>
#include <set>
#include <string>

namespace plumwick {

// Members of a service's file, which the user may have edited. One of the wrong type reads as nothing.

using NameSet = std::set<std::string, std::less<>>;

inline std::string textIn(const Json& state, const char* key)
{
    return state.contains(key) && state[key].is_string() ? state[key].get<std::string>() : "";
}

// Never negative, and small enough to calculate with.
inline std::int64_t countIn(const Json& state, const char* key)
{
    constexpr std::uint64_t LIMIT = std::uint64_t{1} << 50U;
    const bool usable = state.contains(key) && state[key].is_number_unsigned();
    return usable ? static_cast<std::int64_t>(std::min(state[key].get<std::uint64_t>(), LIMIT)) : 0;
}

inline NameSet namesIn(const Json& state, const char* key)
{
    NameSet names;
    for (const Json& name : state.value(key, Json::array())) {
        if (name.is_string()) {
            names.insert(name.get<std::string>());
        }
    }
    return names;
}

} // namespace plumwick
