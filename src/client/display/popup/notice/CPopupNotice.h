#pragma once

#include "client/display/popup/CPopupView.h"

#include <string_view>

namespace plumwick {

// A notice: a title, a text and an OK button in a group of its clip. Its buttons close it, and it then sends
// POPUP_SOCIAL_FINISHED.
class CPopupNotice : public CPopupView {
public:
    // For one of the `Constants::STATE_` names that the view serves.
    virtual void init(std::string_view state) = 0;
    void hide() override;

protected:
    static constexpr int ACTIVATION_FRAME = 25;

    CPopupNotice();

    // Makes the clip and sets up its two buttons. Answers the group.
    Clip& createNotice(std::string_view linkageName, std::string_view groupName,
                       int activationFrame = ACTIVATION_FRAME);
    static void setTexts(const Clip& group, std::string_view titleKey, std::string_view textKey);
};

} // namespace plumwick
