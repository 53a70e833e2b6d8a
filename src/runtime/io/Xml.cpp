/*
 * Loads UTF-8 text with pugixml and turns a failure into a message with its line number.
 */
#include "runtime/io/Xml.h"

#include <algorithm>

namespace plumwick {

XmlDocument::XmlDocument(std::string_view text) : m_document(std::make_unique<pugi::xml_document>())
{
    const auto result =
        m_document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        m_error = "line " + std::to_string(lineAt(text, result.offset)) + ": " + result.description();
        // pugixml keeps what it parsed before the error; the reset drops that, so root() is empty.
        m_document->reset();
    }
}

int lineAt(std::string_view text, std::ptrdiff_t offset)
{
    return 1 +
           static_cast<int>(std::ranges::count(text.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n'));
}

} // namespace plumwick
