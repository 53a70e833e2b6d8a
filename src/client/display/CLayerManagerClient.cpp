/*
 * Sets up the container that holds the framework's layers, once for clipping and once for bitmap
 * caching.
 */
#include "client/display/CLayerManagerClient.h"

#include "client/config/Constants.h"
#include "framework/display/CLayerManager.h"
#include "runtime/display/Shape.h"

namespace plumwick {

void CLayerManagerClient::addMask()
{
    // The rectangle is both a child of the mask layer and the mask of the container above all
    // layers, so one shape clips everything.
    const auto mask = makeRef<Shape>();
    mask->addRect({0, 0, Constants::WIDTH, Constants::HEIGHT}, BLACK);
    CLayerManager& layers = CLayerManager::getInstance();
    layers.addChild(mask, Constants::LAYER_MASK);
    layers.globalContainer().setMask(mask);
}

void CLayerManagerClient::cacheAsBitmapTest()
{
    CLayerManager::getInstance().globalContainer().setCacheAsBitmap(true);
}

} // namespace plumwick
