#pragma once

#include "client/tuto/CDialData.h"
#include "client/tuto/CTutoView.h"

#include <cstddef>
#include <vector>

namespace plumwick {

class Button;

// Plays a dialogue, one line at a time. The clip stops for each line, and one of its two buttons then waits
// for a tap: `bt_next`, or `bt_empty`, which lies over the thing that the line asks the player to tap. The
// tap sends the line's action on the event bus, for the screen underneath to carry out.
class CDialView : public CTutoView {
public:
    void init(const DialogueData& data);
    void show() override;
    // A dialogue ends only after its last line.
    void hide() override {}

private:
    void rehearse();
    Button* buttonOf(const CDialData& line) const;
    const CDialData& currentLine() const { return m_arrayDials.at(m_currentIdDial - 1); }
    TextField& bubbleText() const;
    void letTap(const Button* chosen);
    void setNextLabel(std::string_view key);

    void prepareNextLine();
    void writeLine();
    void activeButtons() override;
    void onTap();

    std::vector<CDialData> m_arrayDials;
    // Counted from 1.
    std::size_t m_currentIdDial = 0;
    Button* m_btEmpty = nullptr;
    Button* m_btNext = nullptr;
};

} // namespace plumwick
