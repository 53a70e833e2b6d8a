#pragma once

#include "client/display/CHeldCardView.h"

namespace plumwick {

// The card that tells the level's objective before play. Ends with `OBJECTIVE_VIEW_FINISHED`.
class CObjectiveView : public CHeldCardView {
public:
    CObjectiveView();

    void init(const CLevelDescClient& level) override;
};

} // namespace plumwick
