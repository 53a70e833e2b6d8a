#pragma once

namespace plumwick {

// What the game adds to the framework's layers.
class CLayerManagerClient {
public:
    CLayerManagerClient() = delete;

    // Cuts all layers to the design surface.
    static void addMask();

    // Keeps what the layers painted, so that a frame paints again only what changed in them.
    static void cacheAsBitmapTest();
};

} // namespace plumwick
