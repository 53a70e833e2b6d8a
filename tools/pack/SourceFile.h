#pragma once

#include "pack/Files.h"
#include "runtime/io/Xml.h"

#include <string>

namespace plumwick {

// An XML source that can say on which line each of its elements stands.
class SourceFile {
public:
    // Throws std::runtime_error, naming file and line, when it is malformed.
    explicit SourceFile(const Path& path);

    XmlNode root() const { return m_document.root(); }
    // Such as "assets/movies/MENU.movie:12".
    std::string locate(XmlNode node) const;

private:
    std::string m_name;
    std::string m_text;
    XmlDocument m_document;
};

// The XML text of an element, without indentation.
std::string toXmlText(XmlNode node);

} // namespace plumwick
