/*
 * Gets past tutorials by finding the button that leads on and tapping its centre. A single step
 * settles, looks, taps and settles again, and the loop repeats it while the tutorial manager
 * reports one playing. Finding no button, or tapping too often, throws, so a stuck tutorial does
 * not loop for ever.
 */
#include "support/Tutorials.h"

#include "client/config/Constants.h"
#include "client/tuto/CTutoManager.h"
#include "framework/display/CLayerManager.h"
#include "host/headless/HeadlessGame.h"
#include "runtime/display/Button.h"

#include <stdexcept>

namespace plumwick {
namespace {

// Long enough for a popup's entrance, and for a dialogue to reach its next line or its end.
constexpr int SETTLING_FRAMES = 15;
// The fiftieth tap is still given; a tutorial that plays on after it makes `passTutorials` throw.
constexpr int MOST_TAPS = 50;

// A tutorial shows on its own layer, except for the social centre.
const Container* topmostView()
{
    for (const std::string_view name : {Constants::LAYER_TUTO, Constants::LAYER_POPUP}) {
        const Container* layer = CLayerManager::getInstance().getLayer(name);
        if (layer != nullptr && layer->childCount() > 0) {
            return layer->children().back()->asContainer();
        }
    }
    return nullptr;
}

const Button& wayOn()
{
    if (const Container* view = topmostView()) {
        // Tried in this order; a hidden or untouchable button gives way to the next name.
        for (const std::string_view name : {"bt_empty", "bt_next", "bt_continue", "bt_close"}) {
            const Button* button = view->find<Button>(name);
            if (button != nullptr && button->isShown() && button->touchable()) {
                return *button;
            }
        }
    }
    throw std::runtime_error("no tutorial offers anything to tap");
}

} // namespace

void tapTutorialOn(HeadlessGame& game, const std::function<void()>& beforeTap)
{
    game.frames(SETTLING_FRAMES);
    if (beforeTap) {
        beforeTap();
    }
    // The button is looked up only after `beforeTap`, which may have changed the screen.
    game.tap(wayOn().stageBounds().centre());
    game.frames(SETTLING_FRAMES);
}

int passTutorials(HeadlessGame& game, const std::function<void()>& beforeEachTap)
{
    int taps = 0;
    while (CTutoManager::getInstance().isPlaying()) {
        if (++taps > MOST_TAPS) {
            throw std::runtime_error("a tutorial does not end");
        }
        tapTutorialOn(game, beforeEachTap);
    }
    return taps;
}

} // namespace plumwick
