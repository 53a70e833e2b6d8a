#pragma once

#include <string>
#include <string_view>

namespace plumwick {

// The service that tells which campaign brought a player, from events known by their tokens.
class Attribution {
public:
    enum class Mode { SANDBOX, PRODUCTION };

    struct Configuration {
        std::string appToken;
        Mode mode = Mode::PRODUCTION;
        bool verbose = false;
    };

    virtual ~Attribution() = default;

    virtual void start(const Configuration& configuration) = 0;
    virtual void setOffline(bool offline) = 0;
    virtual bool isEnabled() const = 0;
    virtual void trackEvent(std::string_view token) = 0;
};

} // namespace plumwick
