#pragma once

#include "runtime/platform/FontEngine.h"

namespace plumwick {

// Fonts through SDL_ttf. It must outlive the typefaces that it opens.
class SdlFontEngine : public FontEngine {
public:
    SdlFontEngine();
    SdlFontEngine(const SdlFontEngine&) = delete;
    SdlFontEngine& operator=(const SdlFontEngine&) = delete;
    ~SdlFontEngine() override;

    std::unique_ptr<Typeface> open(std::string bytes) override;
};

} // namespace plumwick
