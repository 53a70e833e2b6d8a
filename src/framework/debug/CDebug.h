#pragma once

#include "framework/debug/SourcePlace.h"
#include "runtime/core/ClassWide.h"
#include "runtime/io/JsonFwd.h"

#include <exception>
#include <string>
#include <string_view>

namespace plumwick {

// The one log. A line goes to the host page's console, if there is a page, and to the object of the alias
// "Console". Logging never fails its caller.
class CDebug {
public:
    enum Level { TRACE_ECHO, TRACE_WARNING, TRACE_ERROR, TRACE_INFO, TRACE_WS };
    // `LOG_DETAIL` tags warnings and errors with their caller, such as "[CLaunch/initialize():123]".
    enum Mode { LOG_OFF, LOG_SIMPLE, LOG_DETAIL };

    static inline ClassWide<Mode> logMode{LOG_DETAIL};
    // Whether the console's lines start with the date and time.
    static inline ClassWide<bool> LOG_TIME{false};

    static void log(std::string_view text, Level level = TRACE_ECHO,
                    const SourcePlace& caller = SourcePlace::current());
    // The error's message and, on a line of its own, the place where it was caught.
    static void logError(const std::exception& error, const SourcePlace& caller = SourcePlace::current());
    // One line for each property, indented by its depth. Only the topmost lines have the given level.
    static void traceObject(const Json& object, int depth = 0, Level level = TRACE_ECHO);
};

} // namespace plumwick
