/*
 * Fills the game's fixed tables from XML and answers lookups in them. `parseEntities` reads
 * boosters, currencies and energy, while `parseSetting` reads tuning values, some into members and
 * some into `Constants`. `checkAllBoostersUnlocked` has to follow `parseEntities`, because it
 * marks the boosters that were read there, and another parse replaces them.
 */
#include "client/controller/CStatics.h"

#include "client/config/Constants.h"
#include "client/controller/CConditionsManager.h"
#include "runtime/core/Report.h"
#include "runtime/core/Singles.h"
#include "shareddata/values/Numbers.h"
#include "shareddata/values/XmlValues.h"

#include <map>

namespace plumwick {

CStatics& CStatics::getInstance()
{
    return single<CStatics>();
}

void CStatics::parseEntities(XmlNode root)
{
    m_boosters.clear();
    for (const XmlNode booster : root.child("boosterList").children("booster")) {
        m_boosters[textAttribute(booster, "id")] = CBoosterData::parseXml(booster);
    }

    // Currencies are told apart by position alone: the first element is the hard currency and the
    // next one the soft. Swapping them in the file would swap their data.
    const XmlNode firstCurrency = root.child("currencyList").child("currency");
    m_currencies[std::string(Constants::TYPE_HARDCURRENCY)] = CCurrencyData(firstCurrency);
    m_currencies[std::string(Constants::TYPE_SOFTCURRENCY)] =
        CCurrencyData(firstCurrency.next_sibling("currency"));

    m_energy = CEnergyData(root.child("energyList").child("energy"));
}

void CStatics::parseSetting(XmlNode root)
{
    // Each section is optional, and one that is absent leaves the values from before untouched.
    if (const XmlNode boosters = root.child("boosters")) {
        parseBoosterProperties(boosters);
    }
    if (const XmlNode last = root.child("lastValues")) {
        Constants::ID_LAST_CHAPTER = textAttribute(last, "last_chapter");
        Constants::ID_STORY_LAST_CHAPTER = intAttribute(last, "idStory_lastChapter");
        Constants::ID_LAST_LEVEL = textAttribute(last, "last_level");
    }
    if (const XmlNode adMob = root.child("adMob")) {
        Constants::ADMOB_INTER_LEVEL_STORY_MIN = intAttribute(adMob, "interstitialLevelStoryMin");
        Constants::ADMOB_INTER_NB_START = intAttribute(adMob, "interstitialNbStart");
    }
    if (const XmlNode facebook = root.child("facebook")) {
        m_bonusFBConnect = CGameResource::fromRewardString(textAttribute(facebook, "bonusConnect"));
    }
    if (const XmlNode invite = root.child("invite")) {
        m_bonusInviteAllFriends = CGameResource::fromRewardString(textAttribute(invite, "bonusAllFriends"));
    }
    if (const XmlNode dailyBonus = root.child("dailyBonus")) {
        parseDailyBonus(dailyBonus);
    }
}

void CStatics::parseBoosterProperties(XmlNode boosters)
{
    m_boosterProperties.clear();
    for (const XmlNode booster : boosters.children("booster")) {
        m_boosterProperties[textAttribute(booster, "id")] = {
            .value = intAttribute(booster, "value"),
            .liaison = textAttribute(booster, "liaison"),
            .condition = textAttribute(booster, "condition"),
        };
    }
}

void CStatics::parseDailyBonus(XmlNode dailyBonus)
{
    // Cards are indexed by id first, because "run" names them in the order of play and may repeat
    // them: "2;1;2" gives three entries from two cards. The entries are copies, as this map ends
    // with the method.
    std::map<int, CCardDailyBonus> cards;
    for (const XmlNode card : dailyBonus.child("cards").children("card")) {
        const int id = intAttribute(card, "id");
        cards[id] = {.id = id, .frame = intAttribute(card, "frame"), .reward = textAttribute(card, "reward")};
    }

    m_dailyBonus.clear();
    for (const std::string& entry : splitAt(textAttribute(dailyBonus, "run"), ';')) {
        // An entry that is no number is looked up as 0. One that matches no card is reported and
        // skipped, so the cards after it move up a place.
        if (const CCardDailyBonus* card = findIn(cards, toWholeNumber(entry).value_or(0))) {
            m_dailyBonus.push_back(*card);
        } else {
            reportProblem("The daily bonus has no card \"" + entry + "\"");
        }
    }
}

const CBoosterData* CStatics::getBoost(std::string_view boosterId) const
{
    // The pointer leads into the table, so it must not be kept across another `parseEntities`,
    // which clears it. An unknown id gives null.
    return findIn(m_boosters, boosterId);
}

void CStatics::checkAllBoostersUnlocked()
{
    for (auto& [id, booster] : m_boosters) {
        // The result is stored whether true or false, so a booster is blocked again if its
        // conditions no longer hold.
        booster.isNotBlocked = CConditionsManager::getInstance().checkConditions(booster.unlocks);
    }
}

} // namespace plumwick
