/*
 * Expires the object's leases at once, then leaves its deletion to the running application, or
 * deletes it directly without one.
 */
#include "runtime/core/Owned.h"

#include "runtime/Application.h"

namespace plumwick {

void Retire::operator()(Owner* object) const
{
    object->retire();
    if (Application* application = Application::current()) {
        application->destroyAfterTurn(object);
    } else {
        delete object;
    }
}

} // namespace plumwick
