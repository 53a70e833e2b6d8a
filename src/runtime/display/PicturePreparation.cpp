#include "runtime/display/PicturePreparation.h"

#include "runtime/core/Parallel.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/ScreenPreparation.h"
#include "runtime/graphics/Painter.h"
#include "runtime/graphics/Picture.h"

#include <algorithm>

namespace plumwick {
namespace {

void addNeed(const Bitmap& bitmap, const Matrix& transform, const Rect& screen,
             std::vector<PictureNeed>& needs)
{
    const PictureNeed need{bitmap.picture().get(), bitmap.densityUnder(transform)};
    if (!need.picture->hasImageFor(need.density) &&
        !transform.map(bitmap.localBounds()).intersected(screen).empty() &&
        std::ranges::find(needs, need.picture, &PictureNeed::picture) == needs.end()) {
        needs.push_back(need);
    }
}

void collectNeeds(const DisplayObject& object, const Matrix& transform, const Rect& screen,
                  std::vector<PictureNeed>& needs)
{
    if (!object.isShown()) {
        return;
    }
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children()) {
            collectNeeds(*child, transform * child->transform(), screen, needs);
        }
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        addNeed(*bitmap, transform, screen, needs);
    }
}

} // namespace

double PictureNeed::pixels() const
{
    return picture->bounds().area() * density * density;
}

std::vector<PictureNeed> picturesToDecode(const DisplayObject& object, const Matrix& transform,
                                          const Rect& screen)
{
    std::vector<PictureNeed> needs;
    collectNeeds(object, transform, screen, needs);
    return needs;
}

void decodeInParallel(const std::vector<PictureNeed>& needs)
{
    forEachInParallel(needs.size(),
                      [&](std::size_t i) { needs[i].picture->imageFor(needs[i].density).solidCore(); });
}

void preparePictures(const Container& stage, const Brush& brush, Painter& painter)
{
    ScreenPreparation::beforeDrawing(painter, brush);
    decodeInParallel(picturesToDecode(stage, brush.transform, brush.clip));
}

} // namespace plumwick
