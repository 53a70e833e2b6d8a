#pragma once

#include "framework/alias/AliasClass.h"

#include <map>
#include <string>
#include <string_view>

namespace plumwick {

// The base of alias packages: a table of alias names and classes, which the constructor of a derived package
// fills and `Factory::registerPackage` copies.
class IAlias {
public:
    using Table = std::map<std::string, AliasClass, std::less<>>;

    virtual ~IAlias() = default;

    const Table& aliases() const { return m_aliases; }

protected:
    // Adds or replaces a row. `Parameters` are those of the constructor to use.
    template <class T, class... Parameters>
    void set(std::string_view alias)
    {
        m_aliases.insert_or_assign(std::string(alias), AliasClass::of<T, Parameters...>());
    }

    Table m_aliases;
};

} // namespace plumwick
