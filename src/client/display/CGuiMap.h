#pragma once

#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"

namespace plumwick {

class Clip;

// The bar above the map: the player's PlumCash, the chapter's title and badges, and three buttons. They
// report `SHOW_POPUP_SETTINGS`, `SHOW_POPUP_SHARE_INVITE` and `SHOW_POPUP_DAILY_BONUS` of `EventClient`.
class CGuiMap : public EventDispatcher {
public:
    void init();
    void show();
    void hide();
    void dispose();

    void updateHC();
    // Reads the badge count and the title of the player's current chapter.
    void initBadges();
    // Shows the "!" while the daily bonus can be taken.
    void updateBtDailyBonus();

    // What `show` puts on its layer.
    const Ref<Clip>& clip() const { return m_mc; }

private:
    void addButton(std::string_view name, std::string_view request);

    Ref<Clip> m_mc;
};

} // namespace plumwick
