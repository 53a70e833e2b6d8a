#pragma once

#include "host/net/CurlHttpClient.h"
#include "host/os/Heap.h"
#include "host/os/PosixFileSystem.h"
#include "host/sdl/SdlFontEngine.h"
#include "host/sdl/SdlImageCodec.h"
#include "runtime/platform/Platform.h"

namespace plumwick {

// The side of the platform that is the same with a window and without one.
struct Equipment {
    Equipment() { tuneHeap(); }
    PosixFileSystem fileSystem;
    CurlHttpClient http;
    SdlImageCodec images;
    SdlFontEngine fonts;

    Platform with(Clock& clock, AudioOutput& audio, System& system)
    {
        return {clock, fileSystem, http, images, fonts, audio, system};
    }
};

} // namespace plumwick
