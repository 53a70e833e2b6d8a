#pragma once

#include "framework/display/CImageFromUrl.h"

namespace plumwick {

// The picture clip of the friend lists. Their pictures are shown scaled down, and are smoothed.
class CImageFromUrlClient : public CImageFromUrl {
public:
    CImageFromUrlClient() { m_smoothing = true; }

    static Ref<CImageFromUrlClient> fromFile(std::string_view url,
                                             std::string_view domain = CResourceManager::CURRENT_DOMAIN,
                                             bool prefix = true, bool reload = false)
    {
        return CImageFromUrl::fromFile<CImageFromUrlClient>(url, domain, prefix, reload);
    }
};

} // namespace plumwick
