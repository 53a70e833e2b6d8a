#pragma once

#include <cstdio>
#include <string>

namespace plumwick {

// Collects what the game writes to standard error while this lives. It leaves the descriptor itself alone, so
// a sanitizer's report still shows when the test dies.
class ErrorLog {
public:
    ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    // Passes on what was not taken.
    ~ErrorLog();

    // What has been written since it was last asked.
    std::string take();

private:
    std::string m_text;
    std::FILE* m_realStream;
};

} // namespace plumwick
