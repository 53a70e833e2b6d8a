#pragma once

#include "runtime/core/Owner.h"

#include <memory>
#include <utility>

namespace plumwick {

// The deleter of everything that can be dropped from inside its own handler: the object hears nothing more
// from now on, and is destroyed when the turn ends.
struct Retire {
    void operator()(Owner* object) const;
};

// Sole ownership of a view, a controller or another owner.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Args>
Owned<T> makeOwned(Args&&... args)
{
    return Owned<T>(new T(std::forward<Args>(args)...));
}

// Shared ownership, as of display objects.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>(new T(std::forward<Args>(args)...), Retire{});
}

} // namespace plumwick
