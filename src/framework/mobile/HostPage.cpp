/*
 * Looks up the current page at each call, so none need exist.
 */
#include "framework/mobile/HostPage.h"

namespace plumwick {

void HostPage::callIfPresent(std::string_view function, const Json& arguments)
{
    if (HostPage* page = *current) {
        page->call(function, arguments);
    }
}

} // namespace plumwick
