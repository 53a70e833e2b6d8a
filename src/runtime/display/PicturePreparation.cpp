#include "runtime/display/PicturePreparation.h"

#include "runtime/core/Parallel.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/graphics/Painter.h"
#include "runtime/graphics/Picture.h"

#include <algorithm>
#include <vector>

namespace plumwick {
namespace {

struct Need {
    const Picture* picture = nullptr;
    double density = 1;
};

// A picture is listed once, so that no two threads share one. Any second size of it is made when it is drawn.
void addNeed(const Bitmap& bitmap, const Matrix& transform, const Rect& screen, std::vector<Need>& needs)
{
    const Need need{bitmap.picture().get(), bitmap.densityUnder(transform)};
    if (!need.picture->hasImageFor(need.density) &&
        !transform.map(bitmap.localBounds()).intersected(screen).empty() &&
        std::ranges::find(needs, need.picture, &Need::picture) == needs.end()) {
        needs.push_back(need);
    }
}

void collectNeeds(const Container& container, const Matrix& outer, const Rect& screen,
                  std::vector<Need>& needs)
{
    for (const auto& child : container.children()) {
        if (!child->isShown()) {
            continue;
        }
        if (const Container* inner = child->asContainer()) {
            collectNeeds(*inner, outer * child->transform(), screen, needs);
        } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(child.get())) {
            addNeed(*bitmap, outer * child->transform(), screen, needs);
        }
    }
}

} // namespace

void preparePictures(const Container& container, const Brush& brush)
{
    std::vector<Need> needs;
    collectNeeds(container, brush.transform, brush.clip, needs);
    forEachInParallel(needs.size(),
                      [&](std::size_t i) { needs[i].picture->imageFor(needs[i].density).solidCore(); });
}

} // namespace plumwick
