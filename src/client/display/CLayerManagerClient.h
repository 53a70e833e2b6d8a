#pragma once

namespace plumwick {

// What the game adds to the framework's layers.
class CLayerManagerClient {
public:
    CLayerManagerClient() = delete;

    // Cuts all layers to the design surface.
    static void addMask();

    // Nothing to switch on: the stage as a whole is only drawn again when something on it has changed.
    static void cacheAsBitmapTest() {}
};

} // namespace plumwick
