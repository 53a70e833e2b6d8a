#pragma once

#include "runtime/services/Composers.h"
#include "runtime/services/LocalService.h"

namespace plumwick {

// A desktop's one composer: a draft in the user's mail program, without the picture. Nobody here learns
// whether it is sent, so it counts as saved.
class DesktopComposers : public Composers, public LocalService {
public:
    DesktopComposers() : LocalService("composers") {}

    std::string version() const override { return std::string(VERSION); }
    bool isAvailable(Channel channel) const override { return channel == Channel::MAIL; }
    void compose(Channel channel, const Draft& draft, Callback<Result> done) override;
};

} // namespace plumwick
