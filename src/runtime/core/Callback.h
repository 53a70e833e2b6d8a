#pragma once

#include "runtime/core/Owner.h"

#include <functional>
#include <utility>

namespace plumwick {

// A function to call later, together with its owner. Calling it does nothing when it is empty or its owner
// has gone, so it is what any class should keep when it stores a caller's function.
//
//     service.request({this, [this](bool granted) { show(granted); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Owner* owner, std::function<void(Args...)> function)
        : m_lease(owner->lease()), m_function(std::move(function))
    {}

    // Whether a call would reach anybody.
    explicit operator bool() const { return m_function && !m_lease.expired(); }

    void operator()(Args... args) const
    {
        if (*this) {
            // The function may overwrite or destroy this very callback.
            const auto function = m_function;
            function(std::forward<Args>(args)...);
        }
    }

private:
    Owner::Lease m_lease;
    std::function<void(Args...)> m_function;
};

} // namespace plumwick
