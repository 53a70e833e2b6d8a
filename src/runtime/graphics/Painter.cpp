#include "runtime/graphics/Painter.h"

namespace plumwick {

std::unique_ptr<Canvas> Painter::makeCanvas(const Rect& /*area*/)
{
    return nullptr;
}

void Painter::paintInto(Canvas& /*canvas*/, const Damage& /*region*/,
                        const std::function<void(Painter&)>& /*paint*/)
{}

void Painter::drawCanvas(const Canvas& /*canvas*/, const Rect& /*area*/, const Brush& /*brush*/) {}

} // namespace plumwick
