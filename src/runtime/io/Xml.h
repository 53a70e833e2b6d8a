#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace plumwick {

using XmlNode = pugi::xml_node;

// A parsed XML text. Its nodes are valid for as long as it lives.
class XmlDocument {
public:
    // Never throws: a malformed text gives a document that is false, with an empty root and an `error`.
    explicit XmlDocument(std::string_view text);

    explicit operator bool() const { return m_error.empty(); }
    // Such as "line 12: Start-end tags mismatch".
    const std::string& error() const { return m_error; }
    XmlNode root() const { return m_document->document_element(); }

private:
    std::unique_ptr<pugi::xml_document> m_document;
    std::string m_error;
};

// The number of the line that holds a byte offset of the text.
int lineAt(std::string_view text, std::ptrdiff_t offset);

} // namespace plumwick
