#pragma once

#include "runtime/text/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// A stretch of text, and what its markup changes in the format of its field.
struct TextSpan {
    std::string text;
    std::optional<Colour> colour;
    std::optional<double> size;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    TextFormat appliedTo(TextFormat format) const;
};

// Reads <font color size>, <b>, <i>, <u>, <br> and <p>, and the five XML entities. Other tags are dropped.
std::vector<TextSpan> parseHtml(std::string_view html);

// Makes any text safe to put into markup.
std::string escapeHtml(std::string_view text);

} // namespace plumwick
