#pragma once

#include "framework/display/CImageFromUrl.h"

namespace plumwick {

// The picture clip of the friend lists. Their pictures are shown scaled and have to be smoothed, which the
// runtime does for every bitmap.
class CImageFromUrlClient : public CImageFromUrl {
public:
    static Ref<CImageFromUrlClient> fromFile(std::string_view url,
                                             std::string_view domain = CResourceManager::CURRENT_DOMAIN,
                                             bool prefix = true, bool reload = false)
    {
        return CImageFromUrl::fromFile<CImageFromUrlClient>(url, domain, prefix, reload);
    }
};

} // namespace plumwick
