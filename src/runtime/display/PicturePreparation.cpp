#include "runtime/display/PicturePreparation.h"

#include "runtime/core/Parallel.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/ScreenPreparation.h"
#include "runtime/graphics/Painter.h"
#include "runtime/graphics/Picture.h"

#include <algorithm>
#include <utility>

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

struct Collection {
    Rect screen;
    // Whether what is as it was last painted can be passed over, since its pictures were readied then.
    bool passesOverUnchanged = false;
    std::vector<PictureNeed> needs;
};

void collectNeeds(const DisplayObject& object, const Matrix& transform, Collection& collection)
{
    if (!object.isShown() || (collection.passesOverUnchanged && object.isAsLastPainted(transform))) {
        return;
    }
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children()) {
            collectNeeds(*child, transform * child->transform(), collection);
        }
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        addNeed(*bitmap, transform, collection.screen, collection.needs);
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
    Collection collection{.screen = screen};
    collectNeeds(object, transform, collection);
    return std::move(collection.needs);
}

void decodeInParallel(const std::vector<PictureNeed>& needs)
{
    forEachInParallel(needs.size(),
                      [&](std::size_t i) { needs[i].picture->imageFor(needs[i].density).solidCore(); });
}

void preparePictures(const Container& stage, const Brush& brush, Painter& painter)
{
    ScreenPreparation::beforeDrawing(painter, brush);
    Collection collection{.screen = brush.clip,
                          .passesOverUnchanged = brush.damage != nullptr && brush.passesOverUnchanged};
    collectNeeds(stage, brush.transform * stage.transform(), collection);
    decodeInParallel(collection.needs);
}

} // namespace plumwick
