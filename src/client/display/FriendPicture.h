#pragma once

#include "runtime/core/Owned.h"

#include <string_view>

namespace plumwick {

class CImageFromUrlClient;
class Container;

// A friend's picture in a row of a list. Once it has come it takes the place of what the art put into its
// holder, which therefore stays when there is no picture to be had.
class FriendPicture : public Owner {
public:
    // The picture is made a square of that size. The holder must outlive this object.
    void load(std::string_view url, Container& holder, double size);
    // Empties the holder, and stops waiting for the picture.
    void clear();

private:
    void place(double size);

    Ref<CImageFromUrlClient> m_picture;
    Container* m_holder = nullptr;
};

} // namespace plumwick
