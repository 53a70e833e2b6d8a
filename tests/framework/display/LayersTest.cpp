/*
 * Checks the order of display layers, the scaling and removal of objects in them, and the filters
 * put on an object. Layer order is read from the child order of the global container, where later
 * children lie on top.
 */
#include "../FrameworkTest.h"
#include "framework/display/CFilters.h"
#include "framework/display/CLayerManager.h"
#include "runtime/display/Stage.h"

namespace plumwick {
namespace {

using LayersTest = FrameworkTest;

Texts namesIn(const Container& container)
{
    Texts names;
    for (const auto& child : container.children()) {
        names.push_back(child->name());
    }
    return names;
}

TEST_F(LayersTest, LayersAreMadeOnTopAndKeepTheirPlace)
{
    CLayerManager& layers = CLayerManager::getInstance();
    // Adding to an unknown layer creates it, so "console" exists before the list below names it
    // and keeps its place at the bottom.
    layers.addChild(makeRef<Container>(), "console");
    layers.addLayers({"base", "console", "popup"});
    EXPECT_THAT(namesIn(layers.globalContainer()), ElementsAre("console", "base", "popup"));

    // The order becomes base, popup, console; then "mask" goes on top, "floor" to the bottom, and
    // "base" is taken out.
    layers.changerLayerPosition("console", 2);
    layers.addChild(makeRef<Container>(), "mask");
    layers.addLayer("floor", 0);
    layers.removeLayer("base");
    EXPECT_THAT(namesIn(layers.globalContainer()), ElementsAre("floor", "popup", "console", "mask"));
    EXPECT_EQ(layers.getLayerPosition("base"), -1);
    EXPECT_EQ(thrownBy([&] { layers.setStage(nullptr); }), "The _stage parameter cannot be null.");
}

TEST_F(LayersTest, AnObjectIsScaledWithTheLayersAndRemovedOnlyFromALayer)
{
    CLayerManager& layers = CLayerManager::getInstance();
    layers.setStage(&app().stage());
    layers.resize({0, 96}, 2);
    const auto popup = makeRef<Container>();
    const auto inner = makeRef<Container>();
    popup->addChild(inner);
    layers.addChild(popup, "popup");
    layers.addChildAt(makeRef<Container>(), "popup", 0);
    // Scaled by 2 and then moved by (0, 96): 10 becomes 20 across and 20 + 96 = 116 down.
    EXPECT_EQ(popup->localToStage({10, 10}), (Point{20, 116}));
    // The object added at 0 has pushed the popup up by one.
    EXPECT_EQ(layers.getChildInfo(*popup)->index, 1);

    // The parent of inner is the popup, not a layer, so the call leaves it where it is.
    layers.removeChild(*inner);
    layers.removeChild(*popup);
    EXPECT_EQ(inner->parent(), popup.get());
    EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(LayersTest, FiltersAreRemovedByKind)
{
    const auto object = makeRef<Container>();
    CFilters::desaturateClip(object.get());
    CFilters::addGlowFilterOnClip(object.get(), BLACK);
    CFilters::desaturateClip(object.get());
    CFilters::addGlowFilterOnClip(object.get(), WHITE);
    // Two desaturations add up, but the white glow replaces the black one, which makes 3 from four
    // calls. Removing the desaturation takes both at once.
    EXPECT_EQ(object->filters().size(), 3U);

    CFilters::removeDesaturateClip(object.get());
    ASSERT_EQ(object->filters().size(), 1U);
    EXPECT_EQ(std::get<GlowFilter>(object->filters()[0]).colour, WHITE);
}

} // namespace
} // namespace plumwick
