#pragma once

#include "runtime/graphics/Colour.h"
#include "runtime/graphics/Geometry.h"
#include "runtime/io/Xml.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plumwick {

// One element of a movie file, read strictly: a value of the wrong form or an attribute that nobody asked
// for throws std::runtime_error, saying where.
class MovieElement {
public:
    // The build notes each element's source file and line under this attribute.
    static constexpr const char* LOCATION = "_at";

    MovieElement(XmlNode node, std::string_view origin) : m_node(node), m_origin(origin) {}

    std::string_view tag() const { return m_node.name(); }
    std::vector<MovieElement> children() const;

    std::optional<std::string_view> text(const char* attribute);
    std::string requiredText(const char* attribute);
    std::optional<double> number(const char* attribute);
    double requiredNumber(const char* attribute);
    // A count of frames, or a frame.
    std::optional<int> whole(const char* attribute);
    std::optional<std::vector<double>> numbers(const char* attribute, std::size_t count);
    std::optional<Rect> rect(const char* attribute);
    std::optional<Colour> colour(const char* attribute);
    bool flag(const char* attribute, bool otherwise);

    template <class T>
    T choice(const char* attribute, std::initializer_list<std::pair<std::string_view, T>> choices,
             T otherwise)
    {
        const auto given = text(attribute);
        for (const auto& [word, value] : choices) {
            if (given == word) {
                return value;
            }
        }
        if (given) {
            failOn(attribute);
        }
        return otherwise;
    }

    void refuseUnreadAttributes() const;
    [[noreturn]] void fail(std::string_view problem) const;
    [[noreturn]] void failOn(const char* attribute) const;

private:
    XmlNode m_node;
    std::string_view m_origin;
    std::vector<XmlNode::attribute_iterator::value_type> m_read;
};

} // namespace plumwick
