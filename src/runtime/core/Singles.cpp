/*
 * Keeps objects by type in a list ordered by creation, which is searched from the front and
 * emptied from the back.
 */
#include "runtime/core/Singles.h"

#include "runtime/Application.h"

#include <stdexcept>
#include <string>

namespace plumwick {

void* Singles::find(std::type_index type) const
{
    for (const Entry& entry : m_entries) {
        if (entry.type == type) {
            return entry.object.get();
        }
    }
    return nullptr;
}

void* Singles::add(std::type_index type, std::shared_ptr<void> object)
{
    // The list may move its entries as it grows, but the objects stay put, so the returned pointer
    // remains good.
    m_entries.push_back({type, std::move(object)});
    return m_entries.back().object.get();
}

void Singles::clear()
{
    while (!m_entries.empty()) {
        // Off the list first: the destructor may look for other single objects.
        const Entry last = std::move(m_entries.back());
        // The object dies as this pass ends. Anything its destructor adds is removed by a later
        // pass.
        m_entries.pop_back();
    }
}

Singles& Singles::current()
{
    return app().singles();
}

// A first object made through `single` finds nothing here, since it is added only after its
// constructor returns.
void refuseSecond(std::type_index type, std::string_view message)
{
    if (Singles::current().find(type) != nullptr) {
        throw std::logic_error(std::string(message));
    }
}

} // namespace plumwick
