/*
 * Stateless helpers over the application's clock and random source, and over display trees, where
 * emptying a container handles direct children and stopping clips goes through all levels.
 */
#include "framework/tools/CTools.h"

#include "framework/tools/Disposable.h"
#include "framework/tools/Texts.h"
#include "runtime/Application.h"
#include "runtime/display/Clip.h"

#include <cmath>

namespace plumwick {

int CTools::randomInt(int min, int max)
{
    // The cast keeps `max - min` from overflowing an int. For 3 and 6, a draw of 0.9 gives 3 +
    // floor(2.7) = 5.
    return cutToInt(min + std::floor(app().random() * (static_cast<double>(max) - min)));
}

int CTools::randomSortFunction()
{
    return app().random() < 0.5 ? -1 : 1;
}

std::string CTools::randomId()
{
    // The two numbers are added, not joined: 1000 and 500 give "1500".
    return std::to_string(std::llround(app().milliseconds()) + std::llround(app().random() * 9'999'999));
}

double CTools::RoundNumber(double number, int digits)
{
    const double factor = std::pow(10.0, digits);
    // 1.25 with one digit becomes floor(12.5 + 0.5) = 13, then 1.3.
    return std::floor(number * factor + 0.5) / factor;
}

void CTools::removeChildren(Container* container)
{
    if (container == nullptr) {
        return;
    }
    // A copy, because removal changes the container's own list; its references also keep each
    // child alive until it is disposed of.
    const std::vector<Ref<DisplayObject>> children = container->children();
    for (const Ref<DisplayObject>& child : children) {
        container->removeChild(*child);
        if (auto* disposable = dynamic_cast<Disposable*>(child.get())) {
            disposable->dispose();
        }
    }
}

void CTools::stopChildren(DisplayObject* object)
{
    const Container* container = object != nullptr ? object->asContainer() : nullptr;
    if (container == nullptr) {
        return;
    }
    for (const Ref<DisplayObject>& child : container->children()) {
        if (auto* clip = dynamic_cast<Clip*>(child.get())) {
            clip->stop();
        }
        // A clip may hold further clips, so the descent goes on below it.
        stopChildren(child.get());
    }
}

} // namespace plumwick
