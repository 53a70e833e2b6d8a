#pragma once

#include "runtime/graphics/Geometry.h"

#include <cstddef>
#include <vector>

namespace plumwick {

class Container;
class DisplayObject;
class Painter;
class Picture;
struct Brush;

// A picture that a drawing will decode, at the density it will be drawn at.
struct PictureNeed {
    const Picture* picture = nullptr;
    double density = 1;

    // About the pixels it will have.
    double pixels() const;
    // Whether both want the same copy of the same picture.
    bool isOfSameCopy(const PictureNeed& other) const;
};

// The pictures that drawing the object through `transform` and inside `screen` would decode first, at every
// size that the motions over them will draw them: a popup that zooms in as it opens draws some at two sizes.
// Each size is listed once, so a picture may be listed twice.
std::vector<PictureNeed> picturesToDecode(const DisplayObject& object, const Matrix& transform,
                                          const Rect& screen);

// Decodes them on all cores at once, and returns when all are done, so nothing else ever sees a second
// thread. Each picture must be listed once, since decoding it changes it.
void decodeInParallel(const std::vector<PictureNeed>& needs);

// Run by the stage before each drawing. It first gives the screens being readied off the stage their turn
// with the painter, then decodes in parallel the pictures that this drawing would meet for the first time.
// A new screen brings dozens of them, which one after the other would take longer than a frame.
void preparePictures(const Container& stage, const Brush& brush, Painter& painter);

} // namespace plumwick
