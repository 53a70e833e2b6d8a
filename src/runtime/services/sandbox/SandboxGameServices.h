#pragma once

#include "runtime/services/desktop/LocalGameServices.h"

namespace plumwick {

// The local game services with the sandbox's friends on the leaderboard, and a sign-in that a test can
// refuse.
class SandboxGameServices : public LocalGameServices {
public:
    bool isAvailable() const override;

protected:
    std::vector<Standing> standings() const override;
    bool acceptsSignIn() const override;
};

} // namespace plumwick
