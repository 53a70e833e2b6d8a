#pragma once

#include "client/display/CHeldCardView.h"

namespace plumwick {

// The card that celebrates a won play and ticks off its goals. Ends with `CINEMATIC_END_VIEW_FINISHED`.
class CWinView : public CHeldCardView {
public:
    // Followed by the last part of the name of the level's music.
    static constexpr std::string_view SOUND_JINGLE = "jgl_ig_win_";

    CWinView();

    // Fills the card, which may be shown much later.
    void init(const CLevelDescClient& level) override;
    void show() override;

private:
    void writeBubble(const std::string& player);

    std::string m_player;
    std::vector<Clip*> m_achievedLines;
};

} // namespace plumwick
