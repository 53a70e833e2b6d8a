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

private:
    std::map<std::string, std::weak_ptr<const Picture>> m_pictures;
};

} // namespace plumwick
