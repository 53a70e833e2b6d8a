#pragma once

#include "client/display/popup/CPopupView.h"

#include <string_view>

namespace plumwick {

// Tells the player that the next chapter is on its way.
class CPopupEnd : public CPopupView {
public:
    static constexpr std::string_view CLIP = "POPUP_END";
    static constexpr int ACTIVATION_FRAME = 32;

    CPopupEnd();

    void init();
    // Sets the popup's texts on its clip.
    static void letter(const Clip& clip);
};

} // namespace plumwick
