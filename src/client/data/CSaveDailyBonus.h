#pragma once

#include "runtime/io/JsonFwd.h"

#include <optional>
#include <string>

namespace plumwick {

// When the player last took the daily bonus.
struct CSaveDailyBonus {
    // Nothing when the saved object holds no date.
    static std::optional<CSaveDailyBonus> fromObjectWS(const Json& saved);
    Json getObject() const;

    void harvest();
    // Whether today is a later calendar day than `date`.
    bool compareDate() const;

    std::string date;
};

} // namespace plumwick
