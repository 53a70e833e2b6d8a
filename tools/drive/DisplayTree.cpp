/*
 * Walks what is shown, parents before children, and nests each object's node in its parent's
 * `children`. The stage goes through the same walk, and then its box is replaced and the overlay's
 * children join its own.
 */
#include "drive/DisplayTree.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/io/Json.h"

#include <cmath>

namespace plumwick {
namespace {

// Keeps three decimals: 12.34567 becomes 12.346.
double rounded(double value)
{
    // Adding zero turns a negative zero into a plain one.
    return std::round(value * 1000) / 1000 + 0.0;
}

Json describe(DisplayObject& object);

void appendChildren(Json& list, const Container& container)
{
    for (const auto& child : container.children()) {
        // A hidden child takes everything inside it out of the tree.
        if (child->isShown()) {
            list.push_back(describe(*child));
        }
    }
}

Json describe(DisplayObject& object)
{
    Json node = Json::object();
    if (!object.name().empty()) {
        node["name"] = object.name();
    }
    if (!object.symbol().empty()) {
        node["symbol"] = object.symbol();
    }
    if (const auto* clip = dynamic_cast<const Clip*>(&object)) {
        node["frame"] = clip->frame();
    }
    node["x"] = rounded(object.x());
    node["y"] = rounded(object.y());
    const Rect box = object.stageBounds();
    node["box"] = {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        node["text"] = field->text();
        node["fits"] = field->fits();
    }
    if (const Container* container = object.asContainer()) {
        // The assignment yields the array inside the node, which is filled in place; a container
        // showing nothing keeps an empty list.
        appendChildren(node["children"] = Json::array(), *container);
    }
    return node;
}

} // namespace

Json describeStage(Stage& stage)
{
    Json root = describe(stage);
    // The screen's size replaces the bounds that the walk found.
    root["box"] = {0, 0, stage.screenSize().width, stage.screenSize().height};
    // Overlay children follow the stage's own, with no node for the overlay itself.
    appendChildren(root["children"], stage.overlay());
    return root;
}

} // namespace plumwick
