#pragma once

#include "host/sdl/SdlImageCodec.h"
#include "pack/Files.h"
#include "pack/Sheets.h"

#include <map>
#include <string>

namespace plumwick {

// Bakes drawings into PNG files with rsvg-convert. A result is kept under the fingerprint of its drawing,
// so nothing is baked twice.
class Oven {
public:
    explicit Oven(Path cache) : m_cache(std::move(cache)) {}

    // Gives the file that `bake` will make. `density` is pixels a unit.
    Path order(const Drawing& drawing, double density);

    // Bakes what is missing, on all cores. Throws std::runtime_error.
    void bake();

    // The file to pack for a baked one: itself, or for a background a JPEG, which decodes four times as fast.
    static Path fastestForm(const Path& baked);

private:
    struct Order {
        std::string svg;
        PixelSize size;
    };

    void bakeOne(const Path& file, const Order& order);

    SdlImageCodec m_codec;
    Path m_cache;
    std::map<Path, Order> m_orders;
};

} // namespace plumwick
