/*
 * Keeps the inventory as a map of maps, next to the saved records. Lookups never create an entry;
 * new ones come from setResource, which addResource also uses for the first grant of a key. Energy
 * is an ordinary entry whose type and key are both TYPE_ENERGY, so the general methods act on it
 * too.
 */
#include "client/data/CMyData.h"

#include "client/config/Constants.h"
#include "framework/debug/CDebug.h"
#include "runtime/core/Singles.h"
#include "runtime/io/Json.h"

#include <algorithm>
#include <limits>

namespace plumwick {

namespace {

// As a template, it serves both the const and the mutable lookup. The result is null when either
// the type or the key is missing.
template <class Inventory>
auto* findKey(Inventory& inventory, std::string_view type, std::string_view key)
{
    auto* keys = findIn(inventory, type);
    return keys != nullptr ? findIn(*keys, key) : nullptr;
}

} // namespace

CMyData::CMyData()
{
    refuseSecond<CMyData>("CMyData already instanciated. Use CMyData.getInstance().");
}

CMyData& CMyData::getInstance()
{
    return single<CMyData>();
}

// The profile is kept as well.
void CMyData::initVar()
{
    m_resources.clear();
    levelValues.clear();
    taskValues.clear();
    posFriendsInMap.clear();
    dailyBonus.reset();
}

const CGameResource* CMyData::findResource(std::string_view type, std::string_view key) const
{
    return findKey(m_resources, type, key);
}

CGameResource* CMyData::held(std::string_view type, std::string_view key)
{
    return findKey(m_resources, type, key);
}

void CMyData::setResource(const CGameResource& resource)
{
    // For a key already held, try_emplace leaves the stored entry alone and only the quantity
    // changes, so its max survives. A new key takes a copy of the whole resource.
    m_resources[resource.type].try_emplace(resource.valueS, resource).first->second.quantity =
        resource.quantity;
}

void CMyData::addResource(const CGameResource& resource)
{
    if (CGameResource* owned = held(resource.type, resource.valueS)) {
        // The save file holds nothing beyond an int, and would read more as 0.
        owned->quantity =
            std::min<double>(owned->quantity + resource.quantity, std::numeric_limits<int>::max());
    } else {
        setResource(resource);
    }
}

// The balance is not tested here, so a caller that must not overspend asks checkCost first: paying
// 5 out of 3 leaves -2. For a key never held, the call logs an error and creates no entry.
void CMyData::spendResource(const CGameResource& resource)
{
    if (CGameResource* owned = held(resource.type, resource.valueS)) {
        owned->quantity -= resource.quantity;
    } else {
        CDebug::log("Resource not owned " + resource.type + " [" + resource.valueS + "]",
                    CDebug::TRACE_ERROR);
    }
}

bool CMyData::checkCost(const CGameResource& resource) const
{
    const CGameResource* owned = findResource(resource.type, resource.valueS);
    return owned != nullptr && owned->quantity >= resource.quantity;
}

Json CMyData::getResourcesObject() const
{
    // Starting from an object makes an empty inventory save as {} and not as null.
    Json saved = Json::object();
    for (const auto& [type, keys] : m_resources) {
        for (const auto& [key, resource] : keys) {
            saved[type][key] = resource.getObject();
        }
    }
    return saved;
}

int CMyData::energyLeft() const
{
    const CGameResource* energy = findResource(Constants::TYPE_ENERGY, Constants::TYPE_ENERGY);
    return energy != nullptr ? energy->wholeQuantity() : 0;
}

void CMyData::setEnergyLeft(int quantity)
{
    setResource(CGameResource::of(Constants::TYPE_ENERGY, Constants::TYPE_ENERGY, quantity));
}

int CMyData::energyMax() const
{
    const CGameResource* energy = findResource(Constants::TYPE_ENERGY, Constants::TYPE_ENERGY);
    return energy != nullptr ? energy->max : 0;
}

// Has no effect until an energy entry exists, for instance through setEnergyLeft. Later calls of
// setEnergyLeft keep this maximum, because they replace only the quantity.
void CMyData::setEnergyMax(int max)
{
    if (CGameResource* energy = held(Constants::TYPE_ENERGY, Constants::TYPE_ENERGY)) {
        energy->max = max;
    }
}

} // namespace plumwick
