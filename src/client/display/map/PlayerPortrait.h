#pragma once

#include "runtime/core/Owned.h"
#include "runtime/core/Owner.h"

#include <string_view>

namespace plumwick {

class CImageFromUrl;
class Container;

// Shows the player's social picture in one holder at a time, as soon as the picture has loaded. The first
// holder scales it evenly to its own width, so a picture that is not square keeps its shape; it then carries
// the name "player" and goes into later holders, which are as wide, as it is.
// The picture belongs to the profile and outlives the holder, which must outlive this object's use of it.
class PlayerPortrait : public Owner {
public:
    static constexpr std::string_view PICTURE_NAME = "player";

    // Leaves the last holder. Without a picture, the new one keeps its own art.
    void show(const Ref<CImageFromUrl>& picture, Container& holder);
    // Empties the holder, and forgets a picture that is still loading.
    void clear();

private:
    void place();

    Ref<CImageFromUrl> m_picture;
    Container* m_holder = nullptr;
};

} // namespace plumwick
