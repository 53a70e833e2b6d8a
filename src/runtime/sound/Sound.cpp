/*
 * Works out the length of a recording from its raw bytes without decoding it, and rejects bytes
 * that lack the marks or counts this needs.
 */
#include "runtime/sound/Sound.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace plumwick {
namespace {

constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::string_view IDENTIFICATION_MARK = "\x01vorbis";
// Where a page counts the samples so far, and where the identification header gives the sample rate.
constexpr std::size_t SAMPLE_COUNT_OFFSET = 6;
constexpr std::size_t SAMPLE_RATE_OFFSET = 12;

// 0 where the bytes run out.
std::uint64_t littleEndian(std::string_view bytes, std::size_t start, std::size_t offset, std::size_t size)
{
    // A mark that was not found arrives as npos; testing for it first keeps the sum from wrapping
    // round.
    if (start == std::string_view::npos || start + offset + size > bytes.size()) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[start + offset + i]);
    }
    return value;
}

} // namespace

Sound::Sound(std::string name, std::string bytes, bool streamed)
    : m_name(std::move(name)), m_bytes(std::move(bytes)), m_streamed(streamed)
{
    const std::uint64_t rate =
        littleEndian(m_bytes, m_bytes.find(IDENTIFICATION_MARK), SAMPLE_RATE_OFFSET, 4);
    // The count runs on from page to page, so the last page holds the total.
    const std::uint64_t samples = littleEndian(m_bytes, m_bytes.rfind(PAGE_MARK), SAMPLE_COUNT_OFFSET, 8);
    if (!m_bytes.starts_with(PAGE_MARK) || rate == 0 || samples == 0) {
        throw std::runtime_error("not an Ogg Vorbis recording");
    }
    // 88200 samples at 44100 a second make 2000 ms.
    m_length = 1000.0 * static_cast<double>(samples) / static_cast<double>(rate);
}

} // namespace plumwick
