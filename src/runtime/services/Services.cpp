#include "runtime/services/Services.h"

#include "runtime/Application.h"
#include "runtime/core/Singles.h"

namespace plumwick {

Services::Services() = default;

Services& Services::current()
{
    return single<Services>();
}

void Services::explainMissing(Feature) {}

bool Services::openPage(const std::string& url)
{
    return app().openUrl(url);
}

} // namespace plumwick
