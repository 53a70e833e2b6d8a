#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace plumwick {

// Records by id, which can be looked up without building a string.
template <class T>
using IdMap = std::map<std::string, T, std::less<>>;

// The value under a key of any map, or null.
template <class Map, class Key>
auto* findIn(Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace plumwick
