/*
 * Swaps the stderr stream for one that appends to a string, and puts the real one back at the end.
 */
#include "support/ErrorLog.h"

#include <utility>

namespace plumwick {
namespace {

ssize_t append(void* text, const char* bytes, std::size_t count)
{
    static_cast<std::string*>(text)->append(bytes, count);
    return static_cast<ssize_t>(count);
}

} // namespace

ErrorLog::ErrorLog() : m_realStream(std::exchange(stderr, fopencookie(&m_text, "w", {.write = append}))) {}

ErrorLog::~ErrorLog()
{
    // Closing flushes buffered text into m_text, so it must come before the fputs.
    std::fclose(std::exchange(stderr, m_realStream));
    std::fputs(m_text.c_str(), stderr);
}

std::string ErrorLog::take()
{
    std::fflush(stderr);
    return std::exchange(m_text, {});
}

} // namespace plumwick
