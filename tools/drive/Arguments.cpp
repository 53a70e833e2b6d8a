/*
 * Takes a line apart by moving the start of a view forward, without copying. Words are views into
 * the caller's text, so that text must outlive them. Reading a word or a number leaves the rest
 * for the next call, while a count, a point or the end refuses whatever follows.
 */
#include "drive/Arguments.h"

#include "runtime/core/Words.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace plumwick {
namespace {

constexpr double LARGEST_NUMBER = 1e10;

[[noreturn]] void refuse(std::string_view expected, std::string_view found)
{
    throw std::runtime_error("expected " + std::string(expected) + ", not \"" + std::string(found) + '"');
}

} // namespace

std::string_view Arguments::word()
{
    // With only blanks left the search gives npos, and the smaller value then empties the view
    // instead of running past its end.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t"), m_rest.size()));
    const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(" \t"));
    m_rest.remove_prefix(taken.size());
    return taken;
}

double Arguments::number()
{
    const std::string_view text = word();
    const auto value = parseFinite(text);
    if (!value || std::abs(*value) > LARGEST_NUMBER) {
        refuse("a number", text);
    }
    return *value;
}

int Arguments::count()
{
    const std::string_view text = word();
    const auto value = parseWhole(text);
    if (!value || *value < 0) {
        refuse("a count", text);
    }
    end();
    return *value;
}

Point Arguments::point()
{
    // Braces fix the order, so x is read before y.
    const Point point{number(), number()};
    end();
    return point;
}

std::string_view Arguments::remainder()
{
    const std::string_view rest = std::exchange(m_rest, {});
    // Drops just the separator, so further spaces belong to the text.
    return rest.substr(rest.empty() ? 0 : 1);
}

void Arguments::end()
{
    if (const std::string_view extra = word(); !extra.empty()) {
        refuse("the end of the line", extra);
    }
}

} // namespace plumwick
