/*
 * Builds the resource list piece by piece: `add` appends one entry and updates the totals, and
 * `toXml` sets them in the frame of the document. `add` asks the disk for size and time, so the
 * file must be written first.
 */
#include "pack/ResourceList.h"

#include "runtime/time/LocalTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace plumwick {
namespace {

std::int64_t changeTime(const Path& file)
{
    const auto time = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file));
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace

void ResourceList::add(const std::string& path, const std::string& root)
{
    // The root ends in a slash: `resource/master/resource/graph/a.movie` below
    // `resource/master/resource/` becomes `resource.graph.a.movie`.
    std::string id = "resource." + path.substr(root.size());
    std::ranges::replace(id, '/', '.');
    const std::int64_t changed = changeTime(m_output / path);
    std::string stamp = LocalTime::fromSeconds(changed).toString();
    // Only digits remain, so the stamp brings no spaces or signs into the path.
    std::erase_if(stamp, [](unsigned char character) { return std::isdigit(character) == 0; });
    const std::uintmax_t size = std::filesystem::file_size(m_output / path);

    m_entries += fmt::format("    <res id=\"{}\" path=\"{}?{}\" size=\"{}\"/>\n", id, path, stamp, size);
    m_size += size;
    m_newest = std::max(m_newest, changed);
    ++m_count;
}

std::string ResourceList::toXml() const
{
    return fmt::format("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<data>\n"
                       "  <resources date=\"{}\" size=\"{}\" count=\"{}\">\n"
                       "{}"
                       "  </resources>\n"
                       "</data>\n",
                       LocalTime::fromSeconds(m_newest).toString(), m_size, m_count, m_entries);
}

} // namespace plumwick
