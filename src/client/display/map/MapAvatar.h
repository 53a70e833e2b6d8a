#pragma once

#include "runtime/core/Callback.h"
#include "runtime/graphics/Geometry.h"

namespace plumwick {

class Clip;
class Container;
class DisplayObject;

// The player's figure on the map page, which stands beside a level's house and walks on to the next. The page
// clip must outlive it.
class MapAvatar {
public:
    explicit MapAvatar(const Clip& page);

    // False until it has been given a slot, and after `hide`.
    bool isOnPage() const;
    Point position() const;
    Container& pictureHolder() const;

    // Takes the slot's position, scale and rotation.
    void standOn(const DisplayObject& slot);
    void walkTo(Point goal, Callback<> onArrived);
    void hide();

private:
    Clip& m_clip;
    bool m_isPlaced = false;
};

} // namespace plumwick
