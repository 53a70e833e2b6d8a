#include "runtime/graphics/Picture.h"

#include "runtime/Application.h"
#include "runtime/platform/ImageCodec.h"

namespace plumwick {
namespace {

constexpr int LEVEL_COUNT = 7;
constexpr std::uint64_t MAX_SMALL_PIXELS = 1024 * 1024;

// A copy may be enlarged this much before the next finer one is used.
constexpr double TOLERATED_ENLARGEMENT = 1.16;

} // namespace

Picture::Picture(Image image) : m_bounds(image.rect()), m_levels(LEVEL_COUNT)
{
    m_levels[0] = std::make_unique<Image>(std::move(image));
}

Picture::Picture(const Rect& bounds, double density, Source source)
    : m_bounds(bounds), m_density(density), m_source(std::move(source)), m_levels(LEVEL_COUNT)
{}

std::shared_ptr<const Picture> Picture::decode(std::string_view bytes)
{
    return std::make_shared<Picture>(app().platform().images.decode(bytes));
}

std::shared_ptr<const Picture> Picture::decodeSmall(std::string_view bytes)
{
    return std::make_shared<Picture>(app().platform().images.decodeUpTo(MAX_SMALL_PIXELS, bytes));
}

const Image& Picture::imageFor(double density) const
{
    int level = 0;
    while (level + 1 < LEVEL_COUNT && m_density / (2 << level) * TOLERATED_ENLARGEMENT >= density) {
        ++level;
    }
    if (!m_levels[level]) {
        m_levels[level] = std::make_unique<Image>(makeLevel(level));
    }
    return *m_levels[level];
}

Image Picture::makeLevel(int level) const
{
    int finer = level - 1;
    while (finer >= 0 && !m_levels[finer]) {
        --finer;
    }
    if (finer < 0) {
        return m_source(level);
    }
    Image image = m_levels[finer]->halved();
    while (++finer < level) {
        image = image.halved();
    }
    return image;
}

} // namespace plumwick
