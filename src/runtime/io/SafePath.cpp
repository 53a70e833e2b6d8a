/*
 * Joins a relative path to a root step by step, once its form has been checked.
 */
#include "runtime/io/SafePath.h"

#include "runtime/core/Words.h"

#include <algorithm>

namespace plumwick {

std::optional<std::string> pathBelow(std::string_view root, std::string_view relative)
{
    // The length of 3 keeps the NUL in the set; a view made from the bare literal would end before
    // it.
    constexpr std::string_view FORBIDDEN{":\\\0", 3};
    const auto steps = splitWords(relative, "/");
    if (steps.empty() || relative.starts_with('/') ||
        relative.find_first_of(FORBIDDEN) != std::string_view::npos ||
        std::ranges::find(steps, "..") != steps.end()) {
        return std::nullopt;
    }
    std::string path(root);
    for (const std::string_view step : steps) {
        path.append("/").append(step);
    }
    return path;
}

} // namespace plumwick
