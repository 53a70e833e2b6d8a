#pragma once

namespace plumwick {

class Container;

// The loading screens, one at a time: the intro with its progress bar, the transition to a level with its
// tip, and the waiting popup. A screen that is fading or closing is no longer the current one.
class CLoading {
public:
    enum Type { LOADING_TYPE_INTRO, LOADING_TYPE_TRANSITION, LOADING_WAIT_PAYMENT };

    CLoading() = delete;

    // Replaces the current screen at once. The intro goes into the container, the others on their layer.
    static void show(Type type = LOADING_TYPE_TRANSITION, Container* container = nullptr);
    // Builds the next transition and readies its pictures, so that showing it need not decode them. The
    // tip is written when it is shown.
    static void prepareTransition();
    // Fades the current screen out.
    static void hide();
    // Closes the waiting popup. Any other screen stays where it is, but is no longer current.
    static void hidePopupLoading();

    // The intro's progress, from 0 to 1.
    static void changeValue(double ratio);
    static bool isLoading();
};

} // namespace plumwick
