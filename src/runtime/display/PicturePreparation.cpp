#include "runtime/display/PicturePreparation.h"

#include "runtime/core/Parallel.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/ScreenPreparation.h"
#include "runtime/graphics/Painter.h"
#include "runtime/graphics/Picture.h"

#include <algorithm>
#include <utility>

namespace plumwick {
namespace {

struct Collection {
    Rect screen;
    // Whether what is as it was last painted can be passed over, since its pictures were readied then.
    bool passesOverUnchanged = false;
    // Whether a picture is wanted too at each larger size that the motions over it will give it, as a screen
    // being readied wants them: a popup that zooms in would otherwise decode its larger copies in the frames
    // that first show them. Each size is then listed once, and a picture may come more than once.
    bool withMotionReach = false;
    std::vector<PictureNeed> needs;
};

bool isListed(const PictureNeed& need, const Collection& collection)
{
    return std::ranges::any_of(collection.needs, [&](const PictureNeed& listed) {
        return collection.withMotionReach ? listed.isOfSameCopy(need) : listed.picture == need.picture;
    });
}

void addNeed(const PictureNeed& need, Collection& collection)
{
    if (!need.picture->hasImageFor(need.density) && !isListed(need, collection)) {
        collection.needs.push_back(need);
    }
}

// Each copy being half the one before, a reach of more than twice may pass over copies between.
void addNeeds(const Bitmap& bitmap, const Matrix& transform, double reach, Collection& collection)
{
    if (transform.map(bitmap.localBounds()).intersected(collection.screen).empty()) {
        return;
    }
    const double density = bitmap.densityUnder(transform);
    for (double larger = density * reach; larger > density; larger /= 2) {
        addNeed({bitmap.picture().get(), larger}, collection);
    }
    addNeed({bitmap.picture().get(), density}, collection);
}

// `reach` is how much larger than now the motions above the object will draw it.
void collectNeeds(const DisplayObject& object, const Matrix& transform, double reach, Collection& collection)
{
    if (!object.isShown() || (collection.passesOverUnchanged && object.isAsLastPainted(transform))) {
        return;
    }
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        const auto* clip = collection.withMotionReach ? dynamic_cast<const Clip*>(container) : nullptr;
        for (const auto& child : container->children()) {
            collectNeeds(*child, transform * child->transform(),
                         clip != nullptr ? reach * clip->motionReach(*child) : reach, collection);
        }
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        addNeeds(*bitmap, transform, reach, collection);
    }
}

} // namespace

double PictureNeed::pixels() const
{
    return picture->bounds().area() * density * density;
}

bool PictureNeed::isOfSameCopy(const PictureNeed& other) const
{
    return picture == other.picture && picture->levelFor(density) == picture->levelFor(other.density);
}

std::vector<PictureNeed> picturesToDecode(const DisplayObject& object, const Matrix& transform,
                                          const Rect& screen)
{
    Collection collection{.screen = screen, .withMotionReach = true};
    collectNeeds(object, transform, 1, collection);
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
    collectNeeds(stage, brush.transform * stage.transform(), 1, collection);
    decodeInParallel(collection.needs);
}

} // namespace plumwick
