/*
 * Appends entries to a list while recording is on and drops them otherwise. The form without
 * details passes an empty object to the other, and taking the entries leaves the list empty.
 */
#include "runtime/Outbox.h"

#include "runtime/io/Json.h"

#include <utility>

namespace plumwick {

void Outbox::record(std::string_view kind, std::string_view name)
{
    record(kind, name, Json::object());
}

void Outbox::record(std::string_view kind, std::string_view name, const Json& details)
{
    if (m_recording) {
        m_entries.push_back({std::string(kind), std::string(name), toJsonText(details)});
    }
}

std::vector<Outbox::Entry> Outbox::take()
{
    return std::exchange(m_entries, {});
}

} // namespace plumwick
