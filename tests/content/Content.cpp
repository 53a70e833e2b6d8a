/*
 * Loads the game's dictionaries, sheet texts and data files from the disk and offers the small
 * checks on them that the proofreader builds on. File access goes through readFile(), and XML
 * through parsed(), which both throw with the path in the message, so a caller does not get a
 * half-read document.
 */
#include "Content.h"

#include "host/CommandLine.h"
#include "runtime/Application.h"
#include "runtime/platform/FontEngine.h"
#include "runtime/text/FontBook.h"
#include "runtime/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace plumwick::content {
namespace {

XmlDocument parsed(const std::filesystem::path& path)
{
    XmlDocument document(readFile(path));
    if (!document) {
        throw std::runtime_error(path.string() + ", " + document.error());
    }
    return document;
}

bool isCapital(char character)
{
    return character >= 'A' && character <= 'Z';
}

} // namespace

std::string readFile(const std::filesystem::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

XmlDocument dataFile(const std::string& path)
{
    return parsed(packedResources() / path);
}

std::filesystem::path packedResources()
{
    return std::filesystem::path(defaultDataDirectory()) / "resource/master/resource";
}

Texts dictionary(const std::string& language)
{
    // Climbs out of the resource directory to the locale directory beside it, which has one
    // subdirectory per language.
    const XmlDocument file = dataFile("../locale/" + language + "/resource/i18n/i18n.xml");
    Texts texts;
    for (const XmlNode entry : file.root().children("elt")) {
        texts.emplace(entry.attribute("id").value(), entry.child_value());
    }
    return texts;
}

Texts sheetTexts(const std::string& language)
{
    const XmlDocument file = dataFile("platform/sheets.xml");
    Texts texts;
    for (const XmlNode entry : file.root().children("text")) {
        // A translation is an element named after its language. Where one is missing, the key is
        // left out, so comparing keysOf() between languages shows the gap.
        for (const XmlNode translation : entry.children(language.c_str())) {
            texts.emplace(entry.attribute("id").value(), translation.child_value());
        }
    }
    return texts;
}

Names keysOf(const Texts& texts)
{
    Names keys;
    for (const auto& entry : texts) {
        keys.insert(entry.first);
    }
    return keys;
}

Names patternsIn(std::string_view text)
{
    Names patterns;
    // However many percent signs there are, the set holds one entry for them.
    if (text.find('%') != std::string_view::npos) {
        patterns.emplace("%");
    }
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
        const std::string_view rest = text.substr(at);
        // An unclosed bracket runs to the end of the text: "[A] and [B" gives "[A]" and "[B". With
        // no "]" found, min() picks the last index.
        patterns.emplace(rest.substr(0, std::min(rest.find(']'), rest.size() - 1) + 1));
    }
    return patterns;
}

bool isCapitalName(std::string_view text)
{
    const auto belongs = [](char character) {
        return isCapital(character) || (character >= '0' && character <= '9') || character == '_';
    };
    // "A_1" passes; "A" is too short and "1_A" starts with a digit. The size test comes first
    // because front() needs a non-empty text.
    return text.size() > 1 && isCapital(text.front()) && std::ranges::all_of(text, belongs);
}

std::string missingGlyphs(std::string_view text, std::string_view font)
{
    const Typeface& face = app().fonts().find(font);
    std::string missing;
    for (const char32_t character : decodeUtf8(text)) {
        // These two characters need no glyph. An ordinary space is checked like any other
        // character.
        const bool isBlank = character == U'\n' || character == U'\u00a0';
        if (!isBlank && !face.hasGlyph(character)) {
            missing +=
                fmt::format("{}U+{:04X}", missing.empty() ? "" : " ", static_cast<unsigned>(character));
        }
    }
    return missing;
}

} // namespace plumwick::content
