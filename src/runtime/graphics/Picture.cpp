/*
 * Serves a picture at the density asked for, from copies that each halve the one before. levelFor
 * picks the copy, and withPixels makes it when its pixels are missing, either from the source or
 * by halving the next larger copy; install then puts the result in its slot. Drawing marks a copy
 * with the current round, which later decides what may be freed. makingFor and keep split the same
 * work so that the pixels can be made on another thread.
 */
#include "runtime/graphics/Picture.h"

#include "runtime/Application.h"
#include "runtime/graphics/Painter.h"
#include "runtime/platform/ImageCodec.h"

#include <algorithm>

namespace plumwick {
namespace {

constexpr int LEVEL_COUNT = 7;
constexpr std::size_t LARGE_IMAGE_PIXELS = 100'000;
constexpr std::uint64_t MAX_SMALL_PIXELS = 1024 * 1024;

// A copy may be enlarged this much before the next finer one is used.
constexpr double TOLERATED_ENLARGEMENT = 1.16;

// Less than round 0 and those after it, so an undrawn copy counts as older than any of them.
constexpr int NEVER_DRAWN = -1;

} // namespace

Picture::Picture(Image image)
    : m_bounds(image.rect()), m_levels(LEVEL_COUNT), m_drawnIn(LEVEL_COUNT, NEVER_DRAWN)
{
    m_levels[0] = std::make_unique<Image>(std::move(image));
}

Picture::Picture(const Rect& bounds, double density, Source source)
    : m_bounds(bounds),
      m_density(density),
      m_source(std::move(source)),
      m_levels(LEVEL_COUNT),
      m_drawnIn(LEVEL_COUNT, NEVER_DRAWN)
{}

std::shared_ptr<const Picture> Picture::decode(std::string_view bytes)
{
    return std::make_shared<Picture>(app().platform().images.decode(bytes));
}

std::shared_ptr<const Picture> Picture::decodeSmall(std::string_view bytes)
{
    return std::make_shared<Picture>(app().platform().images.decodeUpTo(MAX_SMALL_PIXELS, bytes));
}

// Steps down while the next copy, enlarged by the tolerance, still reaches the density. With a
// full density of 2, asking for 0.6 gives level 1: 2 / 2 * 1.16 = 1.16 is enough, 2 / 4 * 1.16 =
// 0.58 is not.
int Picture::levelFor(double density) const
{
    int level = 0;
    while (level + 1 < LEVEL_COUNT && m_density / (2 << level) * TOLERATED_ENLARGEMENT >= density) {
        ++level;
    }
    return level;
}

const Image& Picture::imageFor(double density) const
{
    return withPixels(levelFor(density));
}

const Image& Picture::imageFor(double density, const Painter& painter) const
{
    const int level = levelFor(density);
    m_drawnIn[level] = m_round;
    Image* image = m_levels[level].get();
    if (image == nullptr || !image->texture() || painter.readsPixels()) {
        return withPixels(level);
    }
    // Only with a source: without one, a full copy that lost its pixels could not be made again.
    if (m_source && image->pixels().size() >= LARGE_IMAGE_PIXELS) {
        image->dropPixels();
    }
    return *image;
}

// A texture alone counts, and so does an image of no size, which has no pixels to wait for.
bool Picture::hasImageFor(double density) const
{
    const Image* image = m_levels[levelFor(density)].get();
    return image != nullptr && (image->hasPixels() || image->texture() || image->empty());
}

void Picture::forgetCopiesDrawnBefore(int round) const
{
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        Image* image = m_levels[level].get();
        if (image != nullptr && m_drawnIn[level] < round && canRemake(level)) {
            // The copy stays, empty, in case a list of drawings still points at it.
            image->pixels() = std::vector<Pixel>();
            image->texture().reset();
        }
    }
}

// Each copy made on the way down is kept. Level 3, with a source and nothing made yet, fills 1
// from the source, then 2 and 3 by halving. Without a source the recursion ends at level 0, which
// must therefore still have its pixels.
const Image& Picture::withPixels(int level) const
{
    std::unique_ptr<Image>& image = m_levels[level];
    if (image && (image->hasPixels() || image->empty())) {
        return *image;
    }
    install(level, m_source && level <= 1 ? m_source(level)() : withPixels(level - 1).halved());
    return *image;
}

void Picture::install(int level, Image made) const
{
    std::unique_ptr<Image>& image = m_levels[level];
    if (!image) {
        image = std::make_unique<Image>(std::move(made));
    } else {
        // In place: the image may be waiting in a list to be drawn. A file that has gone bad since gives
        // fewer.
        made.pixels().resize(static_cast<std::size_t>(image->rect().area()));
        image->pixels() = std::move(made.pixels());
        if (made.texture()) {
            image->texture() = std::move(made.texture());
        }
    }
}

Picture::Making Picture::makingFor(double density) const
{
    const int level = levelFor(density);
    if (!m_source || hasImageFor(density)) {
        if (!hasImageFor(density)) {
            withPixels(level);
        }
        // `keep` ignores this empty image while the copy is there, and only marks the round.
        return [] { return Image(); };
    }
    const int sourceLevel = std::min(level, 1);
    // The source is asked here, and the function captures nothing of the picture. Level 4 starts
    // from the source's level 1 and is halved three times, the steps between not being kept.
    return [making = m_source(sourceLevel), halvings = level - sourceLevel] {
        Image image = making();
        for (int i = 0; i < halvings; ++i) {
            image = image.halved();
        }
        image.solidCore();
        return image;
    };
}

void Picture::keep(double density, Image image) const
{
    const int level = levelFor(density);
    if (!hasImageFor(density)) {
        install(level, std::move(image));
        Image& kept = *m_levels[level];
        // As drawing it through its texture would.
        if (kept.texture() && m_source && kept.pixels().size() >= LARGE_IMAGE_PIXELS) {
            kept.dropPixels();
        }
    }
    // To be drawn soon, so the end of this round does not take it.
    m_drawnIn[level] = std::max<int>(m_drawnIn[level], m_round);
}

} // namespace plumwick
