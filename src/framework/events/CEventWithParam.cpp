/*
 * Builds the text form of an event and the error for wrong data, outside the header's templates.
 */
#include "framework/events/CEventWithParam.h"

#include <stdexcept>

namespace plumwick {

std::string CEventWithParam::describe(std::string_view className) const
{
    // Only the class name and the type vary.
    return "[" + std::string(className) + " type=\"" + type +
           "\" bubbles=false cancelable=false eventPhase=2]";
}

void CEventWithParam::throwWrongData(const Event& event)
{
    throw std::logic_error("The event \"" + event.type + "\" carries no data of the type asked for");
}

} // namespace plumwick
