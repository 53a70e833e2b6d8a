#pragma once

#include "client/controller/CCtrlLeaderboard.h"
#include "client/display/popup/CLevelPopupView.h"

#include <array>

namespace plumwick {

// What the three faces of one clip share: the level's intro and its two result popups. Each shows the
// level's title, its goals and the friend strip, and hides the children of the other two.
class CPopupIntroExtro : public CLevelPopupView {
public:
    void dispose() override;

protected:
    struct Medal {
        std::string_view path;
        std::string_view badgeType;
    };
    static constexpr std::array<Medal, 3> MEDALS{{{"medal_1", Constants::TYPE_BADGE_BASE},
                                                  {"medal_2", Constants::TYPE_BADGE_BOOSTER},
                                                  {"medal_3", Constants::TYPE_BADGE_HIT}}};

    // A level with one goal shows it on `single`. One with two shows `base`, `plus` and `extra`.
    struct Lines {
        std::string_view single;
        std::string_view base;
        std::string_view plus;
        std::string_view extra;
    };
    static constexpr Lines LINES{"objective_1", "objective_2", "objective_plus", "objective_3"};
    static constexpr Lines LOSE_LINES{"objective_1_lose", "objective_2_lose", "objective_plus_lose",
                                      "objective_3_lose"};

    using CLevelPopupView::CLevelPopupView;

    // Makes the clip, with its title, one of its two sets of lines and its friend strip.
    void build(const CLevelDescClient& level, const Lines& lines);
    // The heading of the goals, and the medals, each with its icon if the player owns that badge.
    void fillHeadingAndMedals() const;
    Clip& iconOf(const Medal& medal) const;

private:
    void showGoals(const Lines& lines) const;

    Owned<CCtrlLeaderboard> m_lb;
};

} // namespace plumwick
