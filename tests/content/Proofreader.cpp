/*
 * Walks everything visible on the stage and its overlay, remembers the symbols and text lines met,
 * and reports fields whose text is faulty. The memory lasts across readStage() calls, so a run can
 * visit many screens first. Afterwards unseen() tells which texts or symbols did not turn up on
 * any of them.
 */
#include "Proofreader.h"

#include "runtime/Application.h"
#include "runtime/core/Words.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumwick::content {
namespace {

// Their rows slide under a mask, and so may lie beyond the screen.
const Names SCROLLING_LISTS{"friends_list"};

// The underscore separates keys from ordinary capitals: "COMMON_OK" counts, "OK" does not.
bool hasRawKey(const std::string& text)
{
    return std::ranges::any_of(splitWords(text, " \n"), [](std::string_view word) {
        return isCapitalName(word) && word.find('_') != std::string_view::npos;
    });
}

bool scrolls(const DisplayObject& object)
{
    return SCROLLING_LISTS.contains(object.name()) ||
           (object.parent() != nullptr && scrolls(*object.parent()));
}

bool leavesScreen(const TextField& field)
{
    // Measures the text rather than its field, in screen coordinates. Touching an edge still
    // counts as inside.
    const Rect text = field.stageTransform().map(field.textBounds());
    const PixelSize screen = app().stage().screenSize();
    return text.x < 0 || text.y < 0 || text.x + text.width > screen.width ||
           text.y + text.height > screen.height;
}

// The longest stretch of a text that is shown as it stands.
std::string_view fixedPart(std::string_view text)
{
    // In "Win level [1]." the words before the bracket win. Names in capitals are skipped, since a
    // player sees what replaces them. Of two equally long parts the first is kept.
    std::string_view longest;
    for (const std::string_view part : splitWords(text, "[]%\n")) {
        if (part.size() > longest.size() && !isCapitalName(part)) {
            longest = part;
        }
    }
    return longest;
}

} // namespace

Faults Proofreader::readStage()
{
    Faults faults;
    read(app().stage(), "", faults);
    read(app().stage().overlay(), "", faults);
    return faults;
}

void Proofreader::read(DisplayObject& object, const std::string& parentPath, Faults& faults)
{
    // Skips the whole branch, so what lies in a hidden or fully transparent container does not
    // count as seen.
    if (!object.isShown() || object.alpha() == 0) {
        return;
    }
    m_symbols.insert(object.symbol());
    // A linkage name identifies an object better than its instance name; an object with neither
    // adds nothing to the path.
    const std::string& step = isCapitalName(object.symbol()) ? object.symbol() : object.name();
    const std::string path = step.empty() ? parentPath : parentPath + "/" + step;

    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            read(*child, path, faults);
        }
    } else if (const auto* field = dynamic_cast<TextField*>(&object);
               field != nullptr && !field->text().empty()) {
        // Lines are stored before the check, so a faulty text still counts as seen.
        for (const std::string_view line : splitWords(field->text(), "\n")) {
            m_lines.emplace(line);
        }
        const std::string fault = faultOf(*field);
        // The path and the text together form the key: the same field is named again once it shows
        // another text.
        if (!fault.empty() && m_reported.insert(path + field->text()).second) {
            faults.push_back(fmt::format("{} {}: {}", path, fault, field->text()));
        }
    }
}

std::string Proofreader::faultOf(const TextField& field)
{
    // The first fault found is the one reported, so the order runs from wrong content to poor
    // layout.
    if (hasRawKey(field.text())) {
        return "shows a raw key";
    }
    if (!patternsIn(field.text()).empty()) {
        return "shows a pattern";
    }
    if (const std::string missing = missingGlyphs(field.text(), field.format().font); !missing.empty()) {
        return "lacks " + missing;
    }
    if (!field.fits()) {
        return "does not fit";
    }
    if (field.splitsWord()) {
        return "splits a word";
    }
    if (field.shrink() < LEAST_SHRINK) {
        return "is shrunken";
    }
    return leavesScreen(field) && !scrolls(field) ? "leaves the screen" : "";
}

bool Proofreader::hasSeen(const std::string& text) const
{
    const std::string_view part = fixedPart(text);
    // A label may follow a number.
    return std::ranges::any_of(m_lines, [&](const std::string& shown) {
        // A text without patterns or line breaks must end a shown line, so that "moves" matches
        // "12 moves". Otherwise its longest fixed part may stand anywhere in one. Text made of
        // patterns alone has an empty part, which any remembered line contains.
        return part == text ? shown.ends_with(text) : shown.find(part) != std::string::npos;
    });
}

Names Proofreader::unseen(const Texts& texts) const
{
    Names keys;
    // A key that stands twice is listed if either of its texts is unseen.
    for (const auto& [key, text] : texts) {
        if (!hasSeen(text)) {
            keys.insert(key);
        }
    }
    return keys;
}

Names Proofreader::unseen(Names symbols) const
{
    std::erase_if(symbols, [&](const std::string& symbol) { return m_symbols.contains(symbol); });
    return symbols;
}

} // namespace plumwick::content
