#pragma once

#include "client/display/popup/CPopupView.h"

#include <string>

namespace plumwick {

// Shows the credits.
class CPopupCredits : public CPopupView {
public:
    CPopupCredits();

    void init();

    // In the dictionary two line breaks stand for one, and four, or a tab, for a blank line.
    static std::string tidyLineBreaks(std::string text);
};

} // namespace plumwick
