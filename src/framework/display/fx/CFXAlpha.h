#pragma once

#include "framework/display/fx/CFX.h"

namespace plumwick {

struct CFXAlphaObject {
    double alphaStart = 0;
    double alphaEnd = 1;
    // Milliseconds before the fade starts.
    double pause = 0;
};

// Fades an object over a time in seconds.
//
//     m_fade = makeOwned<CFXAlpha>(clip, CFXAlphaObject{1, 0}, 0.5, Callback<>{this, [this] { close(); }});
class CFXAlpha final : public CFX {
public:
    CFXAlpha(Ref<DisplayObject> target, CFXAlphaObject object, double time, Callback<> callback = {},
             Easing easing = EASE_LINEAR);

    const CFXAlphaObject& object() const { return m_object; }

private:
    void initFx() override;
    void startFX() override;

    CFXAlphaObject m_object;
};

} // namespace plumwick
