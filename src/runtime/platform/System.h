#pragma once

#include <string>

namespace plumwick {

enum class NetworkType { NONE, MOBILE, WIFI };

// The machine around the game.
class System {
public:
    virtual ~System() = default;

    virtual NetworkType networkType() const = 0;
    // Hands an address to the program that the user has for it. False when that fails.
    virtual bool openUrl(const std::string& url) = 0;
    // Gives what the program has freed back to the machine, as far as the allocator can.
    virtual void returnFreeMemory() = 0;
};

} // namespace plumwick
