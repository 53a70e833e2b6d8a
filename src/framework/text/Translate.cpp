/*
 * Looks a key up in the common dictionary through the single shared dictionary manager.
 */
#include "framework/text/Translate.h"

#include "framework/text/CDictionaryManager.h"

namespace plumwick {

std::string translate(std::string_view key, const Replacements& pairs)
{
    return CDictionaryManager::getInstance().getContentFromCommonDIco(key, pairs);
}

} // namespace plumwick
