#pragma once

#include "runtime/core/Callback.h"

namespace plumwick {

class Clip;
class Container;

// The airship that waits at the end of a finished chapter and leads to the next. The page clip must outlive
// it.
class MapZeppelin : public Owner {
public:
    // The passenger's place, within the map's zeppelin and within that of the chapter transition.
    static Clip& seatOf(const Clip& airship);

    explicit MapZeppelin(const Clip& page);

    bool isShown() const;
    bool hasPassenger() const;
    double x() const;
    Container& pictureHolder() const;

    // At the frame where it stands.
    void show();
    // In its waiting loop.
    void showWaiting();
    void hide();
    // The player's figure, and the arrow that invites a tap.
    void setPassenger(bool aboard);

    void acceptTaps(const Callback<>& onTap);
    void refuseTaps();

private:
    Clip& m_clip;
};

} // namespace plumwick
