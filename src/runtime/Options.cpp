/*
 * Looks up one configuration value by its key, without adding an entry for a missing one.
 */
#include "runtime/Options.h"

namespace plumwick {

std::string Options::configured(std::string_view key) const
{
    const auto found = configuration.find(key);
    return found != configuration.end() ? found->second : std::string();
}

} // namespace plumwick
