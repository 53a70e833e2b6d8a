/*
 * Adds visual effects to display objects and takes them off again. Each change copies the object's
 * list of filters, edits the copy and sets it back as a whole. Effects are told apart only by
 * their type, so a removal takes off all filters of that type, whoever added them. A null object
 * is ignored throughout.
 */
#include "framework/display/CFilters.h"

#include "runtime/display/TextField.h"

namespace plumwick {

namespace {

// Each colour row holds the same weights, so the three channels come out equal. They add up to 1,
// which keeps white white: red 200, green 100 and blue 50 all become 60 + 59 + 5.5 = 124.5.
constexpr ColourMatrixFilter GREY{{
    0.3, 0.59, 0.11, 0, 0, // red
    0.3, 0.59, 0.11, 0, 0, // green
    0.3, 0.59, 0.11, 0, 0, // blue
    0,   0,    0,    1, 0, // alpha
}};

void append(DisplayObject* object, const Filter& filter)
{
    if (object != nullptr) {
        std::vector<Filter> filters = object->filters();
        filters.push_back(filter);
        object->setFilters(std::move(filters));
    }
}

template <class Kind>
void removeAll(DisplayObject* object)
{
    if (object != nullptr) {
        std::vector<Filter> filters = object->filters();
        // Matches the exact type, so removing glows leaves a drop shadow in place although it is
        // built from a glow.
        std::erase_if(filters, [](const Filter& filter) { return std::holds_alternative<Kind>(filter); });
        object->setFilters(std::move(filters));
    }
}

} // namespace

void CFilters::desaturateClip(DisplayObject* object)
{
    append(object, GREY);
}

void CFilters::removeDesaturateClip(DisplayObject* object)
{
    removeAll<ColourMatrixFilter>(object);
}

void CFilters::addDropShadowOnClip(DisplayObject* object, Colour colour, double alpha, double angle,
                                   double distance, double strength, double blurX, double blurY, int quality,
                                   bool inner, bool knockout)
{
    const GlowFilter glow{colour, alpha, strength, {blurX, blurY, quality}, inner, knockout};
    append(object, DropShadowFilter{glow, angle, distance});
}

void CFilters::removeDropShadowOnClip(DisplayObject* object)
{
    removeAll<DropShadowFilter>(object);
}

void CFilters::addGlowFilterOnClip(DisplayObject* object, Colour colour, double alpha, double strength,
                                   double blurX, double blurY, int quality, bool inner, bool knockout)
{
    // A new glow replaces the old one here, while `addGlowFilterOnTxt` adds another on top at each
    // call.
    removeAll<GlowFilter>(object);
    append(object, GlowFilter{colour, alpha, strength, {blurX, blurY, quality}, inner, knockout});
}

void CFilters::addGlowFilterOnTxt(TextField* field, Colour colour, double alpha, double strength,
                                  double blurX, double blurY, int quality, bool inner, bool knockout)
{
    append(field, GlowFilter{colour, alpha, strength, {blurX, blurY, quality}, inner, knockout});
}

void CFilters::addBlurFilterOnClip(DisplayObject* object, double blurX, double blurY, int quality)
{
    append(object, BlurFilter{blurX, blurY, quality});
}

void CFilters::cleanClipFX(DisplayObject* object)
{
    if (object != nullptr) {
        object->setFilters({});
    }
}

} // namespace plumwick
