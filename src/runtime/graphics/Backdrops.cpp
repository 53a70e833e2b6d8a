/*
 * Paints a frame tile by tile, reusing copies of what lies unchanged at the bottom of a tile. The
 * drawings are first binned by tile, then each touched tile gets a plan: lay its copy, make one on
 * the way, or just paint. Rows of tiles then carry out the plans, perhaps on several threads. Bins
 * hold positions in the frame's list of drawings, and looks and change flags share those
 * positions. Planning sets the hashes and allocates the copies beforehand, so the rows write only
 * pixels of the target and of their own tiles.
 */
#include "runtime/graphics/Backdrops.h"

#include "runtime/core/Parallel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace plumwick {
namespace {

constexpr std::size_t TILE_PIXELS = static_cast<std::size_t>(Backdrops::TILE) * Backdrops::TILE;
// Half a second, so that what a screen that has gone kept does not stay beside what the next one keeps.
constexpr std::uint64_t UNUSED_FRAMES = 15;
// A backdrop of a single drawing saves nothing.
constexpr std::size_t FEWEST_BENEATH = 2;
constexpr std::size_t NO_DRAWING = SIZE_MAX;

// Bits `first` up to `end` of a row of a tile.
std::uint32_t bitsFrom(int first, int end)
{
    // Shifting a 32-bit value by 32 is undefined, so a full row is a case of its own. Bits 4 up to
    // 8 come out as 0xFF & ~0xF = 0xF0.
    const auto upTo = [](int count) {
        return count >= Backdrops::TILE ? ~std::uint32_t{0} : (std::uint32_t{1} << count) - 1;
    };
    return upTo(end) & ~upTo(first);
}

WideHash& addBox(WideHash& hash, const PixelDraw::Box& box)
{
    return hash.add(box.left).add(box.top).add(box.right).add(box.bottom);
}

} // namespace

void Backdrops::setTargetSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // Rounds up, so that a part of a tile at the edge counts: a width of 100 gives 4 tiles.
    m_across = (width + TILE - 1) / TILE;
    const auto down = static_cast<std::size_t>((height + TILE - 1) / TILE);
    // Clearing first drops the old copies; resizing alone would keep those of the tiles that
    // remain.
    m_tiles.clear();
    m_tiles.resize(static_cast<std::size_t>(m_across) * down);
    m_bins.assign(m_tiles.size(), {});
    m_held = 0;
}

PixelDraw::Box Backdrops::boxOf(std::size_t tile) const
{
    const int left = static_cast<int>(tile % static_cast<std::size_t>(m_across)) * TILE;
    const int top = static_cast<int>(tile / static_cast<std::size_t>(m_across)) * TILE;
    return PixelDraw::Box{left, top, left + TILE, top + TILE}.intersected({0, 0, m_width, m_height});
}

void Backdrops::paint(const PixelBuffer& target, const std::vector<PixelDraw>& draws, std::size_t threads,
                      double worthThreads)
{
    if (target.width != m_width || target.height != m_height) {
        setTargetSize(target.width, target.height);
    }
    ++m_frame;
    m_hits = 0;
    sort(draws);
    m_plans.clear();
    double cost = 0;
    for (const std::size_t tile : m_touched) {
        m_plans.push_back(planFor(tile, draws));
        cost += m_plans.back().cost;
    }
    // A row of tiles to a thread, so that each row of a stretched copy is made by one.
    std::vector<std::size_t> rowStarts;
    // The plans follow ascending tile numbers, so a row ends where the quotient changes. With 4
    // tiles across, tiles 1, 2 and 5 give the starts 0 and 2, and the closing 3 ends the last row.
    for (std::size_t i = 0; i < m_plans.size(); ++i) {
        if (i == 0 || m_plans[i].tile / m_across != m_plans[i - 1].tile / m_across) {
            rowStarts.push_back(i);
        }
    }
    rowStarts.push_back(m_plans.size());
    const auto paintRow = [&](std::size_t row) {
        this->paintRow(rowStarts[row], rowStarts[row + 1], target, draws);
    };
    const std::size_t rows = rowStarts.size() - 1;
    if (cost < worthThreads || threads < 2) {
        for (std::size_t row = 0; row < rows; ++row) {
            paintRow(row);
        }
    } else {
        forEachInParallel(rows, paintRow, threads);
    }
    endFrame();
}

void Backdrops::sort(const std::vector<PixelDraw>& draws)
{
    for (const std::size_t tile : m_touched) {
        m_bins[tile].clear();
    }
    m_touched.clear();
    m_looks.clear();
    m_changed.clear();
    m_nextLooks.clear();
    const PixelDraw::Box whole{0, 0, m_width, m_height};
    for (std::size_t i = 0; i < draws.size(); ++i) {
        m_looks.push_back(draws[i].look());
        // Compared with the frame before, not with this one, so a new look that appears twice
        // counts as changed both times. Drawings outside the target get entries too, which keeps
        // the positions in step.
        m_changed.push_back(!m_lastLooks.contains(m_looks.back().low()));
        m_nextLooks.insert(m_looks.back().low());
        const PixelDraw::Box box = draws[i].bounds().intersected(whole);
        if (box.empty()) {
            continue;
        }
        // Right and bottom are exclusive, so a box from 0 to 32 stays in tile 0.
        for (int y = box.top / TILE; y <= (box.bottom - 1) / TILE; ++y) {
            for (int x = box.left / TILE; x <= (box.right - 1) / TILE; ++x) {
                const auto tile = static_cast<std::size_t>(y) * m_across + x;
                if (m_bins[tile].empty()) {
                    m_touched.push_back(tile);
                }
                m_bins[tile].push_back(i);
            }
        }
    }
    std::ranges::sort(m_touched);
    std::swap(m_lastLooks, m_nextLooks);
}

std::size_t Backdrops::unchangedBeneath(const std::vector<std::size_t>& bin, const PixelDraw::Box& box,
                                        const std::vector<PixelDraw>& draws, PixelDraw::Box& held) const
{
    const auto changed = std::ranges::find_if(bin, [&](std::size_t i) { return m_changed[i]; });
    const auto beneath = static_cast<std::size_t>(changed - bin.begin());
    // Starts inside out, so that the first part sets all edges and no part at all leaves it empty.
    held = {box.right, box.bottom, box.left, box.top};
    // Of each row of the tile, the pixels that something beneath puts in place of what was there.
    std::array<std::uint32_t, TILE> replaced{};
    for (std::size_t i = 0; i < beneath; ++i) {
        const PixelDraw& draw = draws[bin[i]];
        const PixelDraw::Box part = draw.bounds().intersected(box);
        held = {std::min(held.left, part.left), std::min(held.top, part.top),
                std::max(held.right, part.right), std::max(held.bottom, part.bottom)};
        if (draw.replaces()) {
            const std::uint32_t columns = bitsFrom(part.left - box.left, part.right - box.left);
            for (int y = part.top; y < part.bottom; ++y) {
                replaced[static_cast<std::size_t>(y - box.top)] |= columns;
            }
        }
    }
    if (held.empty()) {
        return 0;
    }
    // What it holds must not depend on what was there before.
    const std::uint32_t columns = bitsFrom(held.left - box.left, held.right - box.left);
    // Two opaque drawings in opposite corners span a box whose other corners neither covers. Those
    // pixels would come from whatever the target held, so such a tile gets no backdrop.
    for (int y = held.top; y < held.bottom; ++y) {
        if ((replaced[static_cast<std::size_t>(y - box.top)] & columns) != columns) {
            return 0;
        }
    }
    return beneath;
}

Backdrops::Plan Backdrops::planFor(std::size_t tile, const std::vector<PixelDraw>& draws)
{
    const std::vector<std::size_t>& bin = m_bins[tile];
    const PixelDraw::Box box = boxOf(tile);
    Plan plan{.tile = tile};
    PixelDraw::Box held;
    const std::size_t beneath = unchangedBeneath(bin, box, draws, held);
    if (beneath >= FEWEST_BENEATH) {
        plan.held = held;
        WideHash hash;
        for (std::size_t i = 0; i < beneath; ++i) {
            // The cuts go into the hash as well, since the same look cut elsewhere leaves other
            // pixels.
            addBox(hash.add(m_looks[bin[i]]), draws[bin[i]].bounds().intersected(box));
        }
        Tile& kept = m_tiles[tile];
        if (kept.pixels && kept.beneath == hash) {
            plan.fromBackdrop = true;
            plan.first = beneath;
            plan.cost = plan.held.area() * 0.3;
            ++m_hits;
        } else {
            // With 10 tiles, at most 5 get memory. A tile refused here leaves keepAfter at 0 and
            // is painted in full.
            if (!kept.pixels && m_held < m_tiles.size() / 2) {
                kept.pixels = std::make_unique_for_overwrite<std::uint32_t[]>(TILE_PIXELS);
                ++m_held;
            }
            if (kept.pixels) {
                // The hash is noted before the pixels are there; paintRow fills them in the same
                // frame.
                kept.beneath = hash;
                plan.keepAfter = beneath;
            }
        }
        kept.lastFrame = m_frame;
    }
    for (std::size_t i = plan.first; i < bin.size(); ++i) {
        const PixelDraw& draw = draws[bin[i]];
        // Only the share within the tile counts: a drawing of cost 1000 with a quarter of its area
        // here adds 250. Bins leave out drawings with empty bounds, so the divisor is above zero.
        plan.cost += draw.cost() * draw.bounds().intersected(box).area() / draw.bounds().area();
    }
    return plan;
}

void Backdrops::paintRow(std::size_t from, std::size_t to, const PixelBuffer& target,
                         const std::vector<PixelDraw>& draws)
{
    thread_local std::vector<Step> steps;
    steps.clear();
    for (std::size_t index = from; index < to; ++index) {
        const Plan& plan = m_plans[index];
        const std::vector<std::size_t>& bin = m_bins[plan.tile];
        if (plan.fromBackdrop) {
            lay(plan, target);
        }
        for (std::size_t i = plan.first; i < bin.size(); ++i) {
            steps.push_back({bin[i], index, i == plan.keepAfter && i > 0});
        }
        // When the copy takes in the whole bin, no drawing follows to trigger it, so a step
        // without a drawing does; its SIZE_MAX sorts behind the real ones.
        if (plan.keepAfter == bin.size()) {
            steps.push_back({NO_DRAWING, index, true});
        }
    }
    // Bin order survives within a tile, while the tiles of one drawing come together in ascending
    // order, ready to be joined.
    std::ranges::sort(steps, [](const Step& one, const Step& other) {
        return one.draw != other.draw ? one.draw < other.draw : one.plan < other.plan;
    });
    for (std::size_t i = 0; i < steps.size();) {
        std::size_t end = i;
        for (; end < steps.size() && steps[end].draw == steps[i].draw; ++end) {
            // The copies are made for the whole group before its drawing is painted, or they would
            // hold that drawing as well.
            if (steps[end].keepsFirst) {
                keep(m_plans[steps[end].plan], target);
            }
        }
        if (steps[i].draw != NO_DRAWING) {
            paintRuns(draws[steps[i].draw], std::span(steps).subspan(i, end - i), target);
        }
        i = end;
    }
}

// Neighbouring tiles that a drawing is painted into are painted at once.
void Backdrops::paintRuns(const PixelDraw& draw, std::span<const Step> steps, const PixelBuffer& target) const
{
    for (std::size_t i = 0; i < steps.size();) {
        PixelDraw::Box box = boxOf(m_plans[steps[i].plan].tile);
        std::size_t end = i + 1;
        // Tiles 4, 5 and 7 make two boxes. The steps come from one row of tiles, so only the right
        // edge need move.
        for (; end < steps.size() && m_plans[steps[end].plan].tile == m_plans[steps[end - 1].plan].tile + 1;
             ++end) {
            box.right = boxOf(m_plans[steps[end].plan].tile).right;
        }
        draw.paint(target, box);
        i = end;
    }
}

void Backdrops::keep(const Plan& plan, const PixelBuffer& target)
{
    const PixelDraw::Box box = boxOf(plan.tile);
    std::uint32_t* pixels = m_tiles[plan.tile].pixels.get();
    const auto count = static_cast<std::size_t>(plan.held.right - plan.held.left);
    for (int y = plan.held.top; y < plan.held.bottom; ++y) {
        // A pixel has the same place in the copy as in its tile: for a tile starting at 32, target
        // column 40 goes to column 8.
        std::memcpy(pixels + (y - box.top) * TILE + (plan.held.left - box.left),
                    target.row(y) + plan.held.left, count * sizeof *pixels);
    }
}

void Backdrops::lay(const Plan& plan, const PixelBuffer& target) const
{
    const PixelDraw::Box box = boxOf(plan.tile);
    const std::uint32_t* pixels = m_tiles[plan.tile].pixels.get();
    const auto count = static_cast<std::size_t>(plan.held.right - plan.held.left);
    for (int y = plan.held.top; y < plan.held.bottom; ++y) {
        // The matching hash includes the cuts, so this held box is the one that was copied.
        std::memcpy(target.row(y) + plan.held.left,
                    pixels + (y - box.top) * TILE + (plan.held.left - box.left), count * sizeof *pixels);
    }
}

void Backdrops::endFrame()
{
    for (Tile& tile : m_tiles) {
        // A copy last used in frame 100 goes in frame 116.
        if (tile.pixels && m_frame - tile.lastFrame > UNUSED_FRAMES) {
            tile.pixels.reset();
            --m_held;
        }
    }
}

} // namespace plumwick
