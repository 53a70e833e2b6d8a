/*
 * Hands out shared pictures by file name and trims their drawn copies as rounds of drawing end. A
 * picture gets a source that it can ask for its image at any level of halving; the source reads
 * the file and returns a making that decodes it. The map holds weak pointers, so a picture lives
 * only as long as its users, and its stale entry goes at the end of a round.
 */
#include "runtime/movie/PictureLibrary.h"

#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/graphics/Picture.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/movie/Definitions.h"
#include "runtime/platform/ImageCodec.h"

namespace plumwick {
namespace {

Image failed(const std::string& file, const std::runtime_error& error)
{
    reportProblem(file + ": " + error.what());
    return {1, 1};
}

// A picture that cannot be read is named once, and then shows as nothing. The file is read here, and
// decoded by the making, on whichever thread calls it.
Picture::Making load(const std::string& file, int halvings)
{
    try {
        // The bytes travel inside the making, so decoding needs no file access. Its errors are
        // caught in there, because the outer handler covers only the reading.
        return [&codec = app().platform().images, bytes = app().packedFiles().read(file), file, halvings] {
            try {
                Image image = codec.decode(bytes);
                for (int i = 0; i < halvings; ++i) {
                    image = image.halved();
                }
                return image;
            } catch (const std::runtime_error& error) {
                return failed(file, error);
            }
        };
    } catch (const std::runtime_error& error) {
        failed(file, error);
        return [] { return Image(1, 1); };
    }
}

} // namespace

std::shared_ptr<const Picture> PictureLibrary::get(const PictureDefinition& definition)
{
    std::weak_ptr<const Picture>& entry = m_pictures[definition.file];
    std::shared_ptr<const Picture> picture = entry.lock();
    if (!picture) {
        const auto source = [file = definition.file, half = definition.halfFile](int level) {
            // The half file already stands for one halving: level 3 halves it twice, while without
            // such a file the full one is halved three times.
            return level > 0 && !half.empty() ? load(half, level - 1) : load(file, level);
        };
        picture = std::make_shared<Picture>(definition.bounds, definition.density, source);
        entry = picture;
    }
    return picture;
}

void PictureLibrary::endRound()
{
    // Expired entries must go first, since the loop below uses each locked pointer without a
    // check.
    std::erase_if(m_pictures, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [file, entry] : m_pictures) {
        // In round 7 this frees copies drawn before round 6. The new round may begin only
        // afterwards, or the limit would be one too high.
        entry.lock()->forgetCopiesDrawnBefore(Picture::round() - 1);
    }
    Picture::beginRound();
}

} // namespace plumwick
