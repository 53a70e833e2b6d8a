#pragma once

#include "client/tuto/CTutoView.h"

namespace plumwick {

struct CPopupData;

// Explains a rule: a looping illustration, Pip's words under it, and a button to go on. It opens even when
// the illustration or a field of the bubble is missing.
class CPopupTuto : public CTutoView {
public:
    void init(const CPopupData& data);
    void hide() override;

protected:
    void activeButtons() override;

private:
    void addIllustration(const CPopupData& data);
    void fillBubble(const CPopupData& data);

    Ref<Clip> m_anim;
};

} // namespace plumwick
