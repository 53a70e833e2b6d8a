/*
 * Writes faults to standard error and keeps a handler's exception from reaching its caller,
 * counting it in the running application.
 */
#include "runtime/core/Report.h"

#include "runtime/Application.h"

#include <cstdio>
#include <exception>
#include <string>

namespace plumwick {

void reportProblem(std::string_view text)
{
    const std::string line = "plumwick: " + std::string(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportProblem(std::string("uncaught error: ") + error.what());
        // Between two runs there is nothing to count in, so the error is only reported.
        if (Application* application = Application::current()) {
            application->countUncaughtError();
        }
    }
}

} // namespace plumwick
