#pragma once

#include "client/display/popup/CPopupView.h"
#include "framework/text/Replacement.h"

#include <string_view>

namespace plumwick {

class TextField;

// What the tutorial director opens for a step: a view that closes itself and then sends
// `EventClient::TUTO_VIEW_FINISHED`.
//
// A derived view's `init` takes the step's record. It, or `show`, throws rather than leave the player with
// nothing to tap.
class CTutoView : public CPopupView {
public:
    void show() override;
    // Takes the clip off its layer at once, without the finished event.
    void leaveScreen();

protected:
    explicit CTutoView(std::string_view layer = Constants::LAYER_TUTO);

    // Puts the player's first name into a text.
    static Replacements playerName();
    // A size from the tutorial file. One that nobody could read leaves the size that the art gave.
    static void setTextSize(TextField& field, int size);
    static void setTitle(TextField& field, std::string_view key);
};

} // namespace plumwick
