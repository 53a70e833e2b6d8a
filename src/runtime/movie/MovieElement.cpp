/*
 * Reads the attributes and children of one XML element with checks, and throws an error that names
 * the element when something is wrong. The number, rectangle and colour readers all go through
 * text(), which records each attribute it finds. Once everything wanted has been read,
 * refuseUnreadAttributes compares that record with what the element has, so it must come last.
 */
#include "runtime/movie/MovieElement.h"

#include "runtime/core/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plumwick {
namespace {

constexpr double LARGEST_NUMBER = 1e6;

// Refuses numbers beyond a million either way, which also keeps the cast to int in whole() within
// range.
std::optional<double> parseModest(std::string_view text)
{
    const auto number = parseFinite(text);
    return number && std::abs(*number) <= LARGEST_NUMBER ? number : std::nullopt;
}

} // namespace

std::vector<MovieElement> MovieElement::children() const
{
    std::vector<MovieElement> elements;
    for (const XmlNode child : m_node.children()) {
        // pugixml's default flags drop comments and blank text, so what is left besides elements
        // is real text.
        if (child.type() != pugi::node_element) {
            fail("holds stray text");
        }
        elements.emplace_back(child, m_origin);
    }
    return elements;
}

// An absent attribute gives nothing, an empty one gives "". The view points into the XML document
// and is valid only as long as that is.
std::optional<std::string_view> MovieElement::text(const char* attribute)
{
    const pugi::xml_attribute found = m_node.attribute(attribute);
    if (!found) {
        return std::nullopt;
    }
    m_read.push_back(found);
    return found.value();
}

std::string MovieElement::requiredText(const char* attribute)
{
    const auto given = text(attribute);
    if (!given) {
        fail(fmt::format("needs the attribute {}", attribute));
    }
    return std::string(*given);
}

std::optional<double> MovieElement::number(const char* attribute)
{
    const auto values = numbers(attribute, 1);
    return values ? std::optional(values->front()) : std::nullopt;
}

double MovieElement::requiredNumber(const char* attribute)
{
    // Throws when the attribute is missing. As number() gives a value or throws for one that is
    // present, the 0 below is never used.
    requiredText(attribute);
    return number(attribute).value_or(0);
}

std::optional<int> MovieElement::whole(const char* attribute)
{
    const auto value = number(attribute);
    // Rounds to the nearest, with halves away from zero: "2.5" gives 3.
    return value ? std::optional(static_cast<int>(std::lround(*value))) : std::nullopt;
}

// Nothing when the attribute is absent; otherwise exactly `count` numbers or a failure, so callers
// can index the result unchecked.
std::optional<std::vector<double>> MovieElement::numbers(const char* attribute, std::size_t count)
{
    const auto given = text(attribute);
    if (!given) {
        return std::nullopt;
    }
    std::vector<double> values;
    for (const std::string_view word : splitWords(*given)) {
        const auto value = parseModest(word);
        if (!value) {
            failOn(attribute);
        }
        values.push_back(*value);
    }
    if (values.size() != count) {
        failOn(attribute);
    }
    return values;
}

std::optional<Rect> MovieElement::rect(const char* attribute)
{
    const auto values = numbers(attribute, 4);
    if (!values) {
        return std::nullopt;
    }
    return Rect{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

std::optional<Colour> MovieElement::colour(const char* attribute)
{
    const auto given = text(attribute);
    const auto value = given ? parseColour(*given) : std::nullopt;
    if (given && !value) {
        failOn(attribute);
    }
    return value;
}

bool MovieElement::flag(const char* attribute, bool otherwise)
{
    return choice<bool>(attribute, {{"true", true}, {"1", true}, {"false", false}, {"0", false}}, otherwise);
}

void MovieElement::refuseUnreadAttributes() const
{
    for (const pugi::xml_attribute attribute : m_node.attributes()) {
        if (std::ranges::find(m_read, attribute) == m_read.end() &&
            std::string_view(attribute.name()) != LOCATION) {
            fail(fmt::format("takes no attribute {}", attribute.name()));
        }
    }
}

// Always throws, which is why callers use a value right after checking it. The message starts with
// the element's location, or with the origin when it has none.
void MovieElement::fail(std::string_view problem) const
{
    const std::string_view location = m_node.attribute(LOCATION).value();
    throw std::runtime_error(
        fmt::format("{}: <{}> {}", location.empty() ? m_origin : location, tag(), problem));
}

void MovieElement::failOn(const char* attribute) const
{
    // A missing attribute appears with an empty value, as when a motion has no length.
    fail(fmt::format(R"(cannot have {}="{}")", attribute, m_node.attribute(attribute).value()));
}

} // namespace plumwick
