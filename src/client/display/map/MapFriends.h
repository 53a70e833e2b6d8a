#pragma once

#include "runtime/core/Owned.h"

#include <vector>

namespace plumwick {

class CImageFromUrl;
class Clip;
struct CSaveFriend;

// The friends' pictures beside the levels that they have reached. They come and go with the social network's
// news on the event bus. The page clip must outlive it.
class MapFriends : public Owner {
public:
    MapFriends(const Clip& page, int chapterNumber);

private:
    void addAvatarsFriends();
    void removeFriends();
    void loadPicture(const CSaveFriend& person, Clip& place);
    Clip* placeAt(int slot) const;

    const Clip& m_page;
    int m_chapterNumber;
    // Kept while they load.
    std::vector<Ref<CImageFromUrl>> m_pictures;
};

} // namespace plumwick
