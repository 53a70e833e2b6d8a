#pragma once

#include "runtime/graphics/Colour.h"

namespace plumwick {

class DisplayObject;
class TextField;

// Shortcuts that change the list of filters of a display object. Without an object they do nothing.
class CFilters {
public:
    static void desaturateClip(DisplayObject* object);
    // Removes every colour matrix.
    static void removeDesaturateClip(DisplayObject* object);

    static void addDropShadowOnClip(DisplayObject* object, Colour colour = BLACK, double alpha = 0.5,
                                    double angle = 45, double distance = 15, double strength = 0.8,
                                    double blurX = 5, double blurY = 5, int quality = 1, bool inner = false,
                                    bool knockout = false);
    static void removeDropShadowOnClip(DisplayObject* object);

    // Replaces any earlier glow.
    static void addGlowFilterOnClip(DisplayObject* object, Colour colour = BLACK, double alpha = 0.5,
                                    double strength = 0.8, double blurX = 5, double blurY = 5,
                                    int quality = 3, bool inner = false, bool knockout = false);
    // Keeps any earlier glow.
    static void addGlowFilterOnTxt(TextField* field, Colour colour = BLACK, double alpha = 0.5,
                                   double strength = 0.8, double blurX = 5, double blurY = 5, int quality = 3,
                                   bool inner = false, bool knockout = false);

    static void addBlurFilterOnClip(DisplayObject* object, double blurX = 5, double blurY = 5,
                                    int quality = 3);
    static void cleanClipFX(DisplayObject* object);
};

} // namespace plumwick
