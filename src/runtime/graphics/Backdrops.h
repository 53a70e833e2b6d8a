#pragma once

#include "runtime/graphics/PixelBuffer.h"
#include "runtime/graphics/PixelDraw.h"
#include "runtime/graphics/WideHash.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

namespace plumwick {

// What the drawings beneath the lowest that changed give each tile of the target, kept from one painting of
// changes to the next, so that a frame lays only what changes, and what lies above it, over a copy of that.
//
// A drawing changed when no drawing of its look was painted in the frame before. A tile's backdrop stands
// for the drawings laid into it, their looks and where each was cut within the tile, and is kept only where
// opaque ones among them cover all that they paint: it serves a later frame only when the same drawings,
// cut the same way, lie beneath the lowest that changed there. So a change below, a texture gone, or damage
// of another shape there, simply paints the tile anew. The backdrops hold at most half of the target's
// pixels, and go after half a second unused and when the target changes size.
class Backdrops {
public:
    // Pixels across and down a tile.
    static constexpr int TILE = 32;

    // Paints the frame's drawings, bottom first, into the target, on up to so many threads once they would
    // take that many nanoseconds.
    void paint(const PixelBuffer& target, const std::vector<PixelDraw>& draws, std::size_t threads,
               double worthThreads);
    // Gives up all backdrops.
    void setTargetSize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }

    std::size_t bytes() const { return m_held * sizeof(std::uint32_t) * TILE * TILE; }
    // Of the last frame's tiles, how many were painted over a backdrop.
    std::size_t tilesFromBackdrops() const { return m_hits; }

private:
    struct Tile {
        // Of the drawings laid into the backdrop, and where each was cut.
        WideHash beneath;
        std::unique_ptr<std::uint32_t[]> pixels;
        std::uint64_t lastFrame = 0;
    };
    // What a frame does in one tile: lays its drawings from `first` of `bin`, over its backdrop if it has one
    // ready, and keeps one after `keepAfter` drawings when that is not nothing.
    struct Plan {
        std::size_t tile = 0;
        bool fromBackdrop = false;
        std::size_t first = 0;
        std::size_t keepAfter = 0;
        // The part of the tile that the backdrop holds.
        PixelDraw::Box held;
        double cost = 0;
    };

    PixelDraw::Box boxOf(std::size_t tile) const;
    void sort(const std::vector<PixelDraw>& draws);
    Plan planFor(std::size_t tile, const std::vector<PixelDraw>& draws);
    // How many of the tile's drawings lie beneath all that changed, and where they paint, or none if what
    // they give there depends on what was there before.
    std::size_t unchangedBeneath(const std::vector<std::size_t>& bin, const PixelDraw::Box& box,
                                 const std::vector<PixelDraw>& draws, PixelDraw::Box& held) const;
    // A drawing to paint into the tile of a plan, after keeping the backdrop there if so.
    struct Step {
        std::size_t draw = 0;
        std::size_t plan = 0;
        bool keepsFirst = false;
    };
    // Carries out the plans of a row of tiles, each drawing in turn.
    void paintRow(std::size_t from, std::size_t to, const PixelBuffer& target,
                  const std::vector<PixelDraw>& draws);
    void paintRuns(const PixelDraw& draw, std::span<const Step> steps, const PixelBuffer& target) const;
    void keep(const Plan& plan, const PixelBuffer& target);
    void lay(const Plan& plan, const PixelBuffer& target) const;
    void endFrame();

    int m_width = 0;
    int m_height = 0;
    int m_across = 0;
    std::vector<Tile> m_tiles;
    // The drawings of the frame that lie in each tile, bottom first, and the tiles that have any.
    std::vector<std::vector<std::size_t>> m_bins;
    std::vector<std::size_t> m_touched;
    std::vector<WideHash> m_looks;
    std::vector<bool> m_changed;
    std::unordered_set<std::uint64_t> m_lastLooks;
    std::unordered_set<std::uint64_t> m_nextLooks;
    std::vector<Plan> m_plans;
    std::size_t m_held = 0;
    std::size_t m_hits = 0;
    std::uint64_t m_frame = 0;
};

} // namespace plumwick
