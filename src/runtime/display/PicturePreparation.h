#pragma once

namespace plumwick {

class Container;
struct Brush;

// Decodes, on all cores at once, the pictures that drawing the container is about to need for the first time.
// A new screen brings dozens of them, which one after the other would take longer than a frame. It returns
// when all are done, so nothing else ever sees a second thread.
void preparePictures(const Container& container, const Brush& brush);

} // namespace plumwick
