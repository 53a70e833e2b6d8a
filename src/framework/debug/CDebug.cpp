/*
 * Sends each line first to the host page's console and then to the debug console, which is looked
 * up anew by its alias every time. The other entry points only build text and hand it to `log`,
 * which catches what the two outputs throw. Without an application nothing is logged.
 */
#include "framework/debug/CDebug.h"

#include "framework/alias/Factory.h"
#include "framework/debug/CallerTag.h"
#include "framework/debug/DebugConsole.h"
#include "framework/mobile/HostPage.h"
#include "framework/tools/CDate.h"
#include "framework/tools/Texts.h"
#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/io/Json.h"

#include <fmt/format.h>

namespace plumwick {

namespace {

bool isLogging()
{
    return *CDebug::logMode != CDebug::LOG_OFF && Application::current() != nullptr;
}

std::string_view prefixOf(CDebug::Level level)
{
    switch (level) {
    case CDebug::TRACE_WARNING:
        return "Warning: ";
    case CDebug::TRACE_ERROR:
        return "Error # ";
    default:
        return "";
    }
}

void write(std::string_view text, CDebug::Level level, const SourcePlace& caller)
{
    const std::string_view prefix = prefixOf(level);
    std::string detailed = fmt::format("{}{}", prefix, text);
    if (*CDebug::logMode == CDebug::LOG_DETAIL) {
        detailed = callerTag(caller.function_name(), caller.line()) + " " + detailed;
    }

    HostPage::callIfPresent(fmt::format("console.{}", DebugConsole::TYPE_NAME.at(level)),
                            Json::array({detailed}));

    if (auto* console = Factory::getSingleton<DebugConsole>("Console")) {
        const std::string time =
            *CDebug::LOG_TIME ? CDate::getCurrentFormattedDateInSecondsWithDelay() + "  " : "";
        console->Trace(time + (prefix.empty() ? std::string(text) : detailed), level);
    }
}

} // namespace

void CDebug::log(std::string_view text, Level level, const SourcePlace& caller)
{
    if (!isLogging()) {
        return;
    }
    try {
        write(text, level, caller);
    } catch (const std::exception& error) {
        // Logging this failure could fail in the same way and call itself without end.
        reportProblem(fmt::format("A line could not be logged: {}", error.what()));
    }
}

void CDebug::logError(const std::exception& error, const SourcePlace& caller)
{
    // The place is part of the text, so it is shown in `LOG_SIMPLE` mode too.
    log(fmt::format("{}\n\tat {}", error.what(), callerTag(caller.function_name(), caller.line())),
        TRACE_ERROR);
}

void CDebug::traceObject(const Json& object, int depth, Level level)
{
    if (!isLogging() || !object.is_structured()) {
        return;
    }
    // A negative depth would turn into a huge length.
    const std::string indent(static_cast<std::size_t>(std::max(depth, 0)), '\t');
    for (const auto& property : object.items()) {
        const Json& value = property.value();
        // The content of an object follows on lines of its own.
        const std::string text = value.is_object() ? "[object]" : plainText(value);
        log(fmt::format("{}[{}] -> {}", indent, property.key(), text), level);
        // Plain values end the recursion at the check above. {"a":{"b":1}} logs "[a] -> [object]"
        // and then, one tab further in, the line of "b".
        traceObject(value, depth + 1);
    }
}

} // namespace plumwick
