#pragma once

#include "runtime/io/JsonFwd.h"
#include "shareddata/IdMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// When each promotion was started and viewed. It is read from a save but never written to one.
struct CSavePromo {
    static constexpr std::string_view KIND_START = "start";
    static constexpr std::string_view KIND_VIEW = "view";
    static constexpr std::string_view KIND_ANY = "any";

    struct Item {
        // In milliseconds since 1970.
        double date = 0;
        std::string type;
        std::string name;
    };
    struct History {
        std::vector<Item> start;
        std::vector<Item> view;
    };

    // Takes the save's "data" object.
    static CSavePromo fromObject(const Json& data);

    // 0 for never.
    double getLastTimePromo(std::string_view name, std::string_view kind) const;
    void setLastTimePromo(std::string_view name, std::string_view kind);

    IdMap<History> promotions;
};

} // namespace plumwick
