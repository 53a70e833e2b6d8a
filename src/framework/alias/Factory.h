#pragma once

#include "framework/alias/AliasClass.h"
#include "framework/tools/Any.h"
#include "runtime/core/ClassWide.h"

#include <string_view>

namespace plumwick {

class IAlias;

// The service locator: services are asked for by alias, so the framework reaches an application's settings
// and console without knowing their classes. `T` is the alias's class or any base of it; an alias without a
// class, or with one that is no `T`, gives nothing.
class Factory {
public:
    // Each method has a table of aliases of its own.
    enum Method { METHOD_DICTIONARY, METHOD_CLASSALIAS };

    static constexpr std::size_t MAX_ARGUMENTS = 5;

    // The table that packages are registered in, and that classes are looked up in.
    static inline ClassWide<Method> METHOD{METHOD_DICTIONARY};

    // Replaces the class of an alias that is already there, but not a single object already handed out.
    static void registerPackage(const IAlias& package);

    static const AliasClass* getClass(std::string_view alias);

    // The class's own `getInstance` object if it has one, or else one that is built on the first request.
    template <class T = Owner>
    static T* getSingleton(std::string_view alias)
    {
        return dynamic_cast<T*>(singleton(alias));
    }

    // As `getSingleton`, but throws std::logic_error, naming the alias, instead of giving nothing.
    template <class T>
    static T& require(std::string_view alias)
    {
        T* object = getSingleton<T>(alias);
        if (object == nullptr) {
            throwMissing(alias);
        }
        return *object;
    }

    // Without arguments, an object waiting in the alias's default pool is taken first.
    template <class T = Owner, class... Args>
    static Ref<T> getNewInstance(std::string_view alias, Args&&... arguments)
    {
        return std::dynamic_pointer_cast<T>(newInstance(alias, {toAny(std::forward<Args>(arguments))...}));
    }

    // Builds objects ahead of time. The first pool of an alias that is filled without arguments also becomes
    // its default pool, and a default pool gains one more object for each one built.
    template <class... Args>
    static void poolInstances(std::string_view pool, std::string_view alias, int count, Args&&... arguments)
    {
        fillPool(pool, alias, count, {toAny(std::forward<Args>(arguments))...});
    }

    // Nothing when there is no such pool. Throws std::runtime_error when it is empty.
    template <class T = Owner>
    static Ref<T> getInstanceFromPool(std::string_view pool)
    {
        return std::dynamic_pointer_cast<T>(takeFromPool(pool));
    }

private:
    static Owner* singleton(std::string_view alias);
    static Ref<Owner> newInstance(std::string_view alias, const AliasClass::Arguments& arguments);
    static void fillPool(std::string_view pool, std::string_view alias, int count,
                         const AliasClass::Arguments& arguments);
    static Ref<Owner> takeFromPool(std::string_view pool);
    [[noreturn]] static void throwMissing(std::string_view alias);
};

} // namespace plumwick
