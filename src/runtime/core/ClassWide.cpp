#include "runtime/core/ClassWide.h"

#include <vector>

namespace plumwick {
namespace {

// A function, so that the list exists before the first static member asks for it.
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void registerClassWide(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

void resetClassWideValues()
{
    for (const auto& reset : resets()) {
        reset();
    }
}

} // namespace plumwick
