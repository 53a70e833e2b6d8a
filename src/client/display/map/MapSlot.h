#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Owned.h"

#include <string_view>

namespace plumwick {

class CLevelDescClient;
class Clip;

// One level's place on the map page: its house, which flies the flag of the objective, and the marker with
// its story number and badges. The page clip must outlive it.
class MapSlot : public Owner {
public:
    // The dogs' house is a castle in a chapter's last slot.
    enum class House { DOG_CLOSED, DOG_OPEN, CAT };

    // From 1 to 15.
    static int numberOf(int story);
    static Clip& containerOf(const Clip& page, int number);

    // Empty, without badges, and deaf to taps.
    MapSlot(const Clip& page, const CLevelDescClient& level);

    const CLevelDescClient& level() const { return m_level; }
    Clip& container() const { return m_container; }
    bool isLast() const;

    // Replaces the house. A cat's house springs up from the ground.
    void build(House house);
    // A cat's house that has long stood here.
    void buildSettled();
    // The dogs' house that the animation after a win is going to replace.
    void buildUntilAnimation(House house);
    // The arrow that bobs over an open house.
    void showPositionMarker();
    void showBadges();
    void acceptTaps(const Callback<>& onTap);

private:
    std::string_view symbolOf(House house) const;
    void raiseFlag(Clip& flag) const;
    void playAnimPosMarker(double rise);

    const CLevelDescClient& m_level;
    Clip& m_container;
    Clip& m_marker;
    Ref<Clip> m_house;
};

} // namespace plumwick
