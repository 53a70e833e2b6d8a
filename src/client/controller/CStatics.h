#pragma once

#include "client/data/CBoosterData.h"
#include "client/data/CCardDailyBonus.h"
#include "client/data/CEnergyData.h"
#include "shareddata/IdMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// The design values of the entities file and the settings file: boosters, energy, social bonuses and the
// daily-bonus deck. The last chapter and the advertisement thresholds go into `Constants`.
class CStatics {
public:
    static CStatics& getInstance();

    // Each takes its file's root element.
    void parseEntities(XmlNode root);
    void parseSetting(XmlNode root);

    // Null for an unknown id.
    const CBoosterData* getBoost(std::string_view boosterId) const;
    void checkAllBoostersUnlocked();

    const CEnergyData& energyData() const { return m_energy; }
    const std::optional<CGameResource>& bonusFBConnect() const { return m_bonusFBConnect; }
    const std::optional<CGameResource>& bonusInviteAllFriends() const { return m_bonusInviteAllFriends; }
    // One entry for each card on the table, so a card may repeat.
    const std::vector<CCardDailyBonus>& dailyBonus() const { return m_dailyBonus; }

private:
    struct BoosterProperties {
        int value = 0;
        std::string liaison;
        std::string condition;
    };

    void parseBoosterProperties(XmlNode boosters);
    void parseDailyBonus(XmlNode dailyBonus);

    IdMap<CBoosterData> m_boosters;
    IdMap<CCurrencyData> m_currencies;
    CEnergyData m_energy;
    IdMap<BoosterProperties> m_boosterProperties;
    std::vector<CCardDailyBonus> m_dailyBonus;
    std::optional<CGameResource> m_bonusFBConnect;
    std::optional<CGameResource> m_bonusInviteAllFriends;
};

} // namespace plumwick
