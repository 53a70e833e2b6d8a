#pragma once

#include <memory>

namespace plumwick {

// Anything that asks to be called back later. Listeners, timers, tweens and load callbacks each name their
// owner and end with it, so a callback may capture `this` without ever outliving it.
class Owner {
public:
    // Tells whether an owner still wants its callbacks, without keeping the owner alive.
    using Lease = std::weak_ptr<const void>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lease lease() const { return m_life; }

    // Ends every callback registered so far. Later ones work as usual.
    void endCallbacks();

    // Ends every callback, those registered later included.
    void retire() { m_life.reset(); }
    bool isRetired() const { return m_life == nullptr; }

private:
    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

} // namespace plumwick
