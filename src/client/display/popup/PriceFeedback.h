#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Owned.h"

namespace plumwick {

class Clip;

// The "-30" that rises from a button once the player has chosen to pay. The payment itself is due when the
// clip stands on its last frame, so a popup that goes before then has cost nothing.
class PriceFeedback : public Owner {
public:
    // Takes a clip made from the `price_feedback` template.
    void play(Clip& feedback, int price, Callback<> onLastFrame);

private:
    void watch();

    Ref<Clip> m_feedback;
    Callback<> m_onLastFrame;
};

} // namespace plumwick
