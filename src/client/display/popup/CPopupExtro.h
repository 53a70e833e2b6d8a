#pragma once

#include "client/display/popup/CPopupIntroExtro.h"

namespace plumwick {

// What the two result popups share. They close by themselves, with a click, except that they ask for another
// play with `REPLAY_GAME` and leave the closing to their owner.
class CPopupExtro : public CPopupIntroExtro {
public:
    CPopupExtro();

    // The goals get their marks shortly after.
    void show() override;
    void hide() override;

protected:
    // A tap calls `hide`.
    void addHideButton(std::string_view path);

private:
    virtual void markGoals() = 0;
    virtual void playClosingSound() {}
};

} // namespace plumwick
