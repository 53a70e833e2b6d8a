#pragma once

#include <map>
#include <memory>
#include <string>

namespace plumwick {

class Picture;
struct PictureDefinition;

// The baked drawings in use, so that every symbol and movie that shows one shares its pixels. It keeps none
// of them alive.
class PictureLibrary {
public:
    std::shared_ptr<const Picture> get(const PictureDefinition& definition);

    // Ends the round of drawing (see `Picture`). Copies that were drawn in neither it nor the round before
    // are freed, so that the screen after next no longer pays for a screen that has gone, while one that is
    // left for a moment and shown again finds its pictures ready.
    void endRound();

private:
    std::map<std::string, std::weak_ptr<const Picture>> m_pictures;
};

} // namespace plumwick
