#pragma once

#include "runtime/core/Owner.h"

#include <string_view>

namespace plumwick {

class CLevelView;
class CTqGameplay;
class Event;

// The tutorial of a level, shown above the running play. For as long as it lasts, its dialogue may tap tiles
// and call the hint.
class LevelTutorial : public Owner {
public:
    // Both must outlive the tutorial.
    LevelTutorial(CLevelView& view, CTqGameplay& gameplay) : m_view(view), m_gameplay(gameplay) {}

    void showIfDue(std::string_view levelId);

private:
    void tutoSelectTile(const Event& event);
    void tutoActiveBoosterIngame();
    void removeListenerTuto();

    CLevelView& m_view;
    CTqGameplay& m_gameplay;
};

} // namespace plumwick
