#pragma once

#include "runtime/core/Owned.h"

#include <any>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace plumwick {

// A class as an alias table knows it: how to build one of its objects, and how to reach its single object if
// it has a static `getInstance`. The objects are owners, which lets the factory hand them out as any of their
// base classes. A class that is no owner can be named by an alias, but has no objects.
class AliasClass {
public:
    using Arguments = std::vector<std::any>;

    // `Parameters` are those of the constructor to use.
    template <class T, class... Parameters>
    static AliasClass of()
    {
        AliasClass result(typeid(T));
        if constexpr (std::is_base_of_v<Owner, T>) {
            result.m_construct = [](const Arguments& arguments) {
                return build<T, Parameters...>(arguments, std::index_sequence_for<Parameters...>());
            };
            if constexpr (requires { T::getInstance(); }) {
                result.m_ownInstance = []() -> Owner* { return &T::getInstance(); };
            }
        }
        return result;
    }

    template <class T>
    bool is() const
    {
        return *m_type == typeid(T);
    }

    // Nothing when the arguments do not suit the constructor.
    Ref<Owner> construct(const Arguments& arguments) const
    {
        return m_construct != nullptr ? m_construct(arguments) : nullptr;
    }

    // Nothing for a class without `getInstance`.
    Owner* ownInstance() const { return m_ownInstance != nullptr ? m_ownInstance() : nullptr; }

private:
    explicit AliasClass(const std::type_info& type) : m_type(&type) {}

    template <class T, class... Parameters, std::size_t... INDEX>
    static Ref<Owner> build(const Arguments& arguments, std::index_sequence<INDEX...>)
    {
        if (arguments.size() != sizeof...(Parameters) ||
            (... || (arguments[INDEX].type() != typeid(Parameters)))) {
            return nullptr;
        }
        return makeRef<T>(std::any_cast<const Parameters&>(arguments[INDEX])...);
    }

    const std::type_info* m_type;
    Ref<Owner> (*m_construct)(const Arguments&) = nullptr;
    Owner* (*m_ownInstance)() = nullptr;
};

} // namespace plumwick
