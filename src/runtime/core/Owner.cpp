/*
 * Replaces the life token, which expires the leases handed out before; a retired owner gets no new
 * token.
 */
#include "runtime/core/Owner.h"

namespace plumwick {

void Owner::endCallbacks()
{
    if (!isRetired()) {
        m_life = std::make_shared<char>();
    }
}

} // namespace plumwick
