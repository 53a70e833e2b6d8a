#pragma once

#include "runtime/graphics/Image.h"

#include <SDL.h>

#include <memory>
#include <string_view>

// What the classes over SDL share.
namespace plumwick {

template <auto Release>
struct SdlDeleter {
    template <class T>
    void operator()(T* object) const
    {
        Release(object);
    }
};

template <class T, auto Release>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Release>>;

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

// Throws std::runtime_error with SDL's own reason.
[[noreturn]] void throwSdlError(std::string_view what);

// A stream over bytes that must outlive it.
SDL_RWops* streamOf(std::string_view bytes);

// SDL's surfaces keep their colours apart from their alpha; images do not.
Image toImage(SDL_Surface& surface);
Surface toSurface(const Image& image);

} // namespace plumwick
