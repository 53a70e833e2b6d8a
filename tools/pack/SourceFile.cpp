/*
 * Parses an XML file and keeps its text beside the document, so that a node's offset can be turned
 * into a line number for messages.
 */
#include "pack/SourceFile.h"

#include <sstream>

namespace plumwick {

SourceFile::SourceFile(const Path& path)
    : m_name(path.lexically_normal()), m_text(readFile(path)), m_document(m_text)
{
    if (!m_document) {
        // The error begins with "line N".
        throw std::runtime_error(m_name + ":" + m_document.error().substr(m_document.error().find(' ') + 1));
    }
}

std::string SourceFile::locate(XmlNode node) const
{
    return m_name + ":" + std::to_string(lineAt(m_text, node.offset_debug()));
}

std::string toXmlText(XmlNode node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace plumwick
