#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace plumwick {

// Wraps a value. Every kind of text becomes a std::string, so that it cannot dangle and has one type to be
// asked for.
template <class T>
std::any toAny(T&& value)
{
    using Plain = std::decay_t<T>;
    if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, std::string_view>) {
        return std::string(value);
    } else {
        return std::forward<T>(value);
    }
}

} // namespace plumwick
