/*
 * Turns markup into a flat list of styled spans, and plain text into markup. parseHtml cuts its
 * input at the tags and feeds HtmlReader in order: text takes the style on top of a stack, an
 * opening tag pushes a changed copy of that style, and a closing tag pops it. The spans hold only
 * what the markup changes, and appliedTo lays that over a complete format.
 */
#include "runtime/text/Html.h"

#include "runtime/core/Words.h"

#include <algorithm>
#include <array>
#include <utility>

namespace plumwick {
namespace {

constexpr double LARGEST_SIZE = 200;

constexpr std::array<std::pair<char, std::string_view>, 5> ENTITIES{{
    {'&', "&amp;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'"', "&quot;"},
    {'\'', "&apos;"},
}};

std::string unescape(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        // The input is read once and the result is not read again, so "&amp;lt;" gives "&lt;". An
        // entity that is not in the table stays as written.
        const auto* entity =
            std::ranges::find_if(ENTITIES, [&](const auto& each) { return text.starts_with(each.second); });
        plain += entity != ENTITIES.end() ? entity->first : text.front();
        text.remove_prefix(entity != ENTITIES.end() ? entity->second.size() : 1);
    }
    return plain;
}

// `words` are the tag's name, and then the names and values of its attributes in turn.
TextSpan styleWithin(TextSpan style, const std::vector<std::string_view>& words)
{
    style.bold = style.bold || words[0] == "b";
    style.italic = style.italic || words[0] == "i";
    style.underline = style.underline || words[0] == "u";
    for (std::size_t i = 1; words[0] == "font" && i + 1 < words.size(); ++i) {
        if (words[i] == "color") {
            style.colour = parseColour(words[i + 1]);
        } else if (const auto size = parseFinite(words[i + 1]); size && words[i] == "size") {
            // A size of 500 becomes 200. One that does not parse leaves the inherited size.
            style.size = std::clamp(*size, 1.0, LARGEST_SIZE);
        }
    }
    return style;
}

class HtmlReader {
public:
    void addText(std::string text)
    {
        if (!text.empty()) {
            m_spans.push_back(m_styles.back());
            m_spans.back().text = std::move(text);
        }
    }

    void addTag(std::string_view tag)
    {
        const auto words = splitWords(tag, " \t\n/='\"");
        if (words.empty()) {
            return;
        }
        const bool closing = tag.starts_with('/');
        if (words[0] == "br" || (closing && words[0] == "p")) {
            addText("\n");
        } else if (closing && m_styles.size() > 1) {
            // The innermost style ends, whatever name the closing tag has. The first style is
            // never popped, so back() stays valid.
            m_styles.pop_back();
        } else if (!closing && !tag.ends_with('/') && words[0] != "p") {
            // A tag with an unknown name pushes an unchanged copy, so that its closing tag has
            // something to pop. An opening p pushes nothing, because its closing tag only adds a
            // line break.
            m_styles.push_back(styleWithin(m_styles.back(), words));
        }
    }

    std::vector<TextSpan> takeSpans() { return std::move(m_spans); }

private:
    std::vector<TextSpan> m_styles{TextSpan{}};
    std::vector<TextSpan> m_spans;
};

} // namespace

TextFormat TextSpan::appliedTo(TextFormat format) const
{
    format.colour = colour.value_or(format.colour);
    format.size = size.value_or(format.size);
    // Markup can switch these three on, but not off when the format already has them.
    format.bold = format.bold || bold;
    format.italic = format.italic || italic;
    format.underline = format.underline || underline;
    return format;
}

std::vector<TextSpan> parseHtml(std::string_view html)
{
    HtmlReader reader;
    while (!html.empty()) {
        const std::size_t open = html.find('<');
        const std::size_t close = html.find('>', open);
        // Without a '<', open is npos and the search for '>' fails too. A '<' that is never closed
        // is kept as text with all that follows.
        if (close == std::string_view::npos) {
            reader.addText(unescape(html));
            break;
        }
        reader.addText(unescape(html.substr(0, open)));
        reader.addTag(html.substr(open + 1, close - open - 1));
        html.remove_prefix(close + 1);
    }
    return reader.takeSpans();
}

std::string escapeHtml(std::string_view text)
{
    std::string escaped;
    for (const char character : text) {
        const auto* entity =
            std::ranges::find_if(ENTITIES, [&](const auto& each) { return each.first == character; });
        // The ampersand is escaped as well, so unescape gives back exactly the same text.
        escaped += entity != ENTITIES.end() ? entity->second : std::string_view(&character, 1);
    }
    return escaped;
}

} // namespace plumwick
