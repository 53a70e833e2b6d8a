#pragma once

#include <string_view>

namespace plumwick {

class Clip;
struct CData;

// A line of a card or popup names one goal, with an icon and a text. Every level has the first goal; its
// objective may add one of the others. The values are the icon's frames.
enum class Goal { CLEAR_BOARD = 1, WALLS, BOMBS };

// Whether a line asks for its goal or says that it was reached.
enum class Wording { TASK, ACHIEVED };

// `CLEAR_BOARD` for an objective that adds nothing.
Goal goalOf(const CData& objective);

// Fills a line and shows it.
void showObjectiveLine(Clip& line, Goal goal, const CData& objective, Wording wording = Wording::TASK);

// The dictionary key of the reason why the play that has just ended was lost.
std::string_view lossReasonKey(const CData& objective);

} // namespace plumwick
