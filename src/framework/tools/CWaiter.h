#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/ClassWide.h"

#include <memory>

namespace plumwick {

class Container;

// One call after a number of frames, which stand still while the application is inactive. The wait ends with
// the callback's owner. The object is only a handle: keep it if you may want to cancel the wait.
//
//     CWaiter::after(10, {this, [this] { start(); }});
class CWaiter {
public:
    // The container of the waits that name none; without one, the application's stage.
    static inline ClassWide<Container*> scope;

    // Calls on the n-th frame from now, and for 0 or less on the first.
    // A container has frames, on the stage or off it, for as long as it lives.
    static CWaiter after(int frames, Callback<> call, const Container* container = nullptr);

    // Harmless after the call, and on a handle that never had a wait.
    void remove();
    bool isPending() const;

private:
    class Wait;

    std::weak_ptr<Wait> m_wait;
};

} // namespace plumwick
