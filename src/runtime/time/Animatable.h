#pragma once

#include "runtime/core/Owner.h"

#include <optional>
#include <string_view>

namespace plumwick {

// An object with numeric properties that tweens reach by name.
class Animatable {
public:
    virtual ~Animatable() = default;

    // Nothing for a property that the object does not have.
    virtual std::optional<double> property(std::string_view name) const = 0;
    virtual void setProperty(std::string_view name, double value) = 0;

    // The object's tweens end when this does.
    virtual Owner::Lease animationLease() const = 0;
};

} // namespace plumwick
