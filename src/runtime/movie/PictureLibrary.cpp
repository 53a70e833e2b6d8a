#include "runtime/movie/PictureLibrary.h"

#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/graphics/Picture.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/movie/Definitions.h"
#include "runtime/platform/ImageCodec.h"

namespace plumwick {
namespace {

// A picture that cannot be read is named once, and then shows as nothing.
Image load(const std::string& file, int halvings)
{
    try {
        Image image = app().platform().images.decode(app().packedFiles().read(file));
        for (int i = 0; i < halvings; ++i) {
            image = image.halved();
        }
        return image;
    } catch (const std::runtime_error& error) {
        reportProblem(file + ": " + error.what());
        return {1, 1};
    }
}

} // namespace

std::shared_ptr<const Picture> PictureLibrary::get(const PictureDefinition& definition)
{
    std::weak_ptr<const Picture>& entry = m_pictures[definition.file];
    std::shared_ptr<const Picture> picture = entry.lock();
    if (!picture) {
        const auto source = [file = definition.file, half = definition.halfFile](int level) {
            return level > 0 && !half.empty() ? load(half, level - 1) : load(file, level);
        };
        picture = std::make_shared<Picture>(definition.bounds, definition.density, source);
        entry = picture;
    }
    return picture;
}

void PictureLibrary::endRound()
{
    std::erase_if(m_pictures, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [file, entry] : m_pictures) {
        entry.lock()->forgetCopiesDrawnBefore(Picture::round() - 1);
    }
    Picture::beginRound();
}

} // namespace plumwick
