/*
 * Hands out objects by alias: one shared object through `singleton`, pooled or new ones through
 * `newInstance`, and those of a named pool through `takeFromPool`. All of it rests on one
 * registry, which `registerPackage` has to fill first. Classes come from the table that `METHOD`
 * selects, whereas shared objects and pools are kept by name alone.
 */
#include "framework/alias/Factory.h"

#include "framework/alias/IAlias.h"
#include "runtime/core/Singles.h"

#include <array>
#include <stdexcept>

namespace plumwick {

namespace {

using Pool = std::vector<Ref<Owner>>;

struct Registry {
    // By method.
    std::array<IAlias::Table, 2> aliases;
    // Does not own: an object belongs to its class's `getInstance` or to `built`.
    std::map<std::string, Owner*, std::less<>> singletons;
    // Those of the single objects that the factory has built itself.
    std::vector<Ref<Owner>> built;
    // A map leaves its elements in place as it grows, which keeps the pointers in `defaultPools`
    // valid.
    std::map<std::string, Pool, std::less<>> namedPools;
    // By alias. Each is one of the named pools.
    std::map<std::string, Pool*, std::less<>> defaultPools;
};

Pool* defaultPoolOf(std::string_view alias)
{
    const auto& pools = single<Registry>().defaultPools;
    const auto found = pools.find(alias);
    return found != pools.end() ? found->second : nullptr;
}

Ref<Owner> takeLast(Pool& pool)
{
    // The pool must not be empty; both callers check that first.
    Ref<Owner> object = std::move(pool.back());
    pool.pop_back();
    return object;
}

} // namespace

void Factory::registerPackage(const IAlias& package)
{
    for (const auto& [alias, aliasClass] : package.aliases()) {
        // A later package replaces an earlier class of the same alias, but a shared object already
        // handed out stays.
        single<Registry>().aliases.at(*METHOD).insert_or_assign(alias, aliasClass);
    }
}

const AliasClass* Factory::getClass(std::string_view alias)
{
    // The logger asks here, also from destructors, which must not bring the registry back to life.
    const Registry* registry = existingSingle<Registry>();
    if (registry == nullptr) {
        return nullptr;
    }
    const IAlias::Table& aliases = registry->aliases.at(*METHOD);
    const auto found = aliases.find(alias);
    return found != aliases.end() ? &found->second : nullptr;
}

Owner* Factory::singleton(std::string_view alias)
{
    const AliasClass* aliasClass = getClass(alias);
    if (aliasClass == nullptr) {
        return nullptr;
    }
    auto& registry = single<Registry>();
    if (const auto found = registry.singletons.find(alias); found != registry.singletons.end()) {
        return found->second;
    }

    Owner* object = aliasClass->ownInstance();
    if (object == nullptr) {
        Ref<Owner> built = newInstance(alias, {});
        if (!built) {
            // Nothing is remembered on failure, so the next call tries again.
            return nullptr;
        }
        // Kept here for as long as the registry lives, since the map below holds just a plain
        // pointer.
        object = registry.built.emplace_back(std::move(built)).get();
    }
    registry.singletons.emplace(alias, object);
    return object;
}

Ref<Owner> Factory::newInstance(std::string_view alias, const AliasClass::Arguments& arguments)
{
    const AliasClass* aliasClass = getClass(alias);
    if (aliasClass == nullptr || arguments.size() > MAX_ARGUMENTS) {
        return nullptr;
    }
    Pool* pool = defaultPoolOf(alias);
    // A call with arguments passes the pool by. An empty pool is no error here: a new object is
    // built.
    if (arguments.empty() && pool != nullptr && !pool->empty()) {
        return takeLast(*pool);
    }
    return aliasClass->construct(arguments);
}

void Factory::fillPool(std::string_view pool, std::string_view alias, int count,
                       const AliasClass::Arguments& arguments)
{
    const AliasClass* aliasClass = getClass(alias);
    if (aliasClass == nullptr) {
        return;
    }
    auto& registry = single<Registry>();
    Pool& named = registry.namedPools[std::string(pool)];
    if (arguments.empty()) {
        // `emplace` keeps the first pool filled without arguments as the alias's default; a later
        // one does not replace it.
        registry.defaultPools.emplace(alias, &named);
    }

    const auto buildInto = [aliasClass](Pool* target, const AliasClass::Arguments& with) {
        // A missing pool, or arguments that do not suit the constructor, add nothing and raise no
        // error.
        if (Ref<Owner> object = target != nullptr ? aliasClass->construct(with) : nullptr) {
            target->push_back(std::move(object));
        }
    };
    for (int index = 0; index < count; ++index) {
        buildInto(&named, arguments);
        buildInto(defaultPoolOf(alias), {});
    }
}

Ref<Owner> Factory::takeFromPool(std::string_view pool)
{
    auto& pools = single<Registry>().namedPools;
    const auto found = pools.find(pool);
    if (found == pools.end()) {
        return nullptr;
    }
    if (found->second.empty()) {
        // An unknown pool gives nothing, but a known one that has run out throws.
        throw std::runtime_error(std::string(pool) + " is empty !");
    }
    return takeLast(found->second);
}

void Factory::throwMissing(std::string_view alias)
{
    throw std::logic_error("The alias \"" + std::string(alias) + "\" has no object of the class asked for");
}

} // namespace plumwick
