/*
 * Opens the font for a name once, keeps its face as long as the book lives and falls back to the
 * face registered last.
 */
#include "runtime/text/FontBook.h"

#include "runtime/Application.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/platform/FontEngine.h"

#include <stdexcept>

namespace plumwick {

// Defined here because destroying the faces needs the complete Typeface.
FontBook::FontBook() = default;
FontBook::~FontBook() = default;

void FontBook::registerFont(const std::string& name, std::string_view address)
{
    // A known name is not read again, but it still becomes the plain face.
    if (!m_faces.contains(name)) {
        m_faces.emplace(name, app().platform().fonts.open(app().packedFiles().read(address)));
    }
    m_plain = m_faces.at(name).get();
}

Typeface& FontBook::find(std::string_view name) const
{
    if (m_plain == nullptr) {
        throw std::logic_error("no font is registered");
    }
    const auto found = m_faces.find(name);
    return found != m_faces.end() ? *found->second : *m_plain;
}

} // namespace plumwick
