/*
 * Requests a share story for the first use of a special tile or booster. Each kind has its own
 * flag in `COpenGraphManager`, so the kinds do not block one another, and the flags outlast a
 * single play.
 */
#include "client/controller/gameplay/FirstUseStories.h"

#include "client/config/Constants.h"
#include "client/controller/COpenGraphManager.h"

#include <utility>

namespace plumwick {

void postFirstUseStory(FirstUse what)
{
    COpenGraphManager& stories = COpenGraphManager::getInstance();
    const auto postOnce = [&stories](bool& posted, std::string_view type, std::string_view id) {
        // `exchange` sets the flag and returns its former value: the first call sees false and
        // posts, later ones see true and do nothing.
        if (!std::exchange(posted, true)) {
            stories.callOpenGraph(Constants::OG_USE, type, id);
        }
    };

    switch (what) {
    case FirstUse::Cannon:
        postOnce(stories.cannon_og, Constants::TYPE_SPECIAL_ITEM_OG, "specialitem_canon");
        break;
    case FirstUse::Bomb:
        postOnce(stories.bomb_og, Constants::TYPE_SPECIAL_ITEM_OG, "specialitem_bomb");
        break;
    case FirstUse::Ice:
        postOnce(stories.frozen_og, Constants::TYPE_SPECIAL_ITEM_OG, "specialitem_frozen");
        break;
    case FirstUse::HintBooster:
        postOnce(stories.boost_hint_og, Constants::TYPE_BOOSTER, Constants::BOOSTER_HINT);
        break;
    case FirstUse::EndBooster:
        postOnce(stories.boost_end_og, Constants::TYPE_BOOSTER, Constants::BOOSTER_END);
        break;
    }
}

} // namespace plumwick
