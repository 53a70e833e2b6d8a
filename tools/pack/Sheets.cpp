/*
 * Cuts one drawing out of an SVG sheet and makes a document of it, with everything it links to
 * copied in. `cutOut` asks `require` for the drawing; `copyElement` copies it and hands its links
 * to `follow`, which finds the target and calls `require` again, so the definitions gather all
 * that the drawing leans on. One `Cutting` is shared through this recursion and keeps a linked
 * element from being defined twice. Sheets are read once and kept.
 */
#include "pack/Sheets.h"

#include "runtime/core/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace plumwick {
namespace {

const std::string PALETTE = "palette.svg";

// Ids of different sheets meet in one document, so each carries the name of its sheet.
std::string uniqueId(const std::string& sheet, std::string_view id)
{
    // `hats.svg` and `brim` give `hats_svg--brim`.
    std::string prefix = sheet;
    std::ranges::replace_if(
        prefix, [](unsigned char character) { return std::isalnum(character) == 0; }, '_');
    return fmt::format("{}--{}", prefix, id);
}

Rect readViewBox(XmlNode symbol, const SourceFile& file)
{
    std::vector<double> numbers;
    for (const std::string_view word : splitWords(symbol.attribute("viewBox").value(), " ,")) {
        // An unreadable word counts as 0: that is refused as a width or height but taken as an x
        // or y.
        numbers.push_back(parseFinite(word).value_or(0));
    }
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
        throw std::runtime_error(file.locate(symbol) + ": a drawing needs a viewBox of four numbers");
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

const Sheets::Sheet& Sheets::sheet(const std::string& name)
{
    if (const auto known = m_sheets.find(name); known != m_sheets.end()) {
        return *known->second;
    }
    auto read = std::make_unique<Sheet>(m_root / name);
    for (const pugi::xpath_node& found : read->file.root().select_nodes(".//*[@id]")) {
        const std::string id = found.node().attribute("id").value();
        if (!read->elements.emplace(id, found.node()).second) {
            throw std::runtime_error(
                fmt::format(R"({}: the id "{}" is taken)", read->file.locate(found.node()), id));
        }
    }
    // Kept only once its ids have proved unique; a sheet that throws is read anew when next asked
    // for.
    return *(m_sheets[name] = std::move(read));
}

std::vector<std::string> Sheets::drawingsOf(const std::string& name)
{
    std::vector<std::string> ids;
    for (const pugi::xpath_node& found : sheet(name).file.root().select_nodes(".//symbol[@viewBox]")) {
        ids.emplace_back(found.node().attribute("id").value());
    }
    return ids;
}

Drawing Sheets::cutOut(const std::string& reference)
{
    const std::size_t hash = reference.find('#');
    const std::string name = reference.substr(0, hash);
    const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
    const Sheet& source = sheet(name);
    if (!source.elements.contains(id)) {
        throw std::runtime_error(fmt::format(R"({} has no drawing "{}")", name, id));
    }
    const Rect bounds = readViewBox(source.elements.at(id), source.file);

    pugi::xml_document document;
    XmlNode svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", bounds.x, bounds.y, bounds.width, bounds.height).c_str();
    // The oven rounds width and height up separately, so 10.2 by 5 units becomes 11 by 5 pixels;
    // the drawing is stretched to fill them instead of leaving an edge.
    svg.append_attribute("preserveAspectRatio") = "none";
    Cutting cutting{svg.append_child("defs")};
    svg.append_child("use").append_attribute("href") = require(name, id, cutting).c_str();
    return {toXmlText(svg), bounds,
            source.elements.at(id).attribute("data-density").as_double(Drawing().density)};
}

// Copies an element into the definitions unless it is there, and gives the link to it.
std::string Sheets::require(const std::string& name, const std::string& id, Cutting& cutting)
{
    const std::string unique = uniqueId(name, id);
    // Noted before the copying, so elements that link to each other in a circle do not recurse for
    // ever.
    if (cutting.copied.insert(unique).second) {
        XmlNode holder = cutting.definitions.append_child("g");
        copyElement(name, sheet(name).elements.at(id), holder, cutting);
        // The id is given here because `copyElement` leaves the old one out.
        holder.first_child().append_attribute("id") = unique.c_str();
    }
    return "#" + unique;
}

void Sheets::copyElement(const std::string& name, XmlNode element, XmlNode output, Cutting& cutting)
{
    const std::string_view tag = element.name();
    if (tag == "text" || tag == "image") {
        throw std::runtime_error(
            fmt::format("{}: a drawing cannot hold <{}>", sheet(name).file.locate(element), tag));
    }
    // A symbol is not drawn where it stands, so it becomes a plain group, and its viewBox is
    // dropped with its id below.
    XmlNode copied = output.append_child(tag == "symbol" ? "g" : element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        std::string_view key = attribute.name();
        std::string value = attribute.value();
        if (key == "id" || (key == "viewBox" && tag == "symbol")) {
            continue;
        }
        if (key.ends_with("href")) {
            key = "href";
            value = follow(name, element, value, cutting);
        }
        // In `hats.svg`, `url(#shade)` becomes `url(#hats_svg--shade)`. The search goes on from
        // the new link, so several in one value are all changed.
        for (std::size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at)) {
            at += std::string_view("url(").size();
            const std::size_t length = value.find(')', at) - at;
            value.replace(at, length, follow(name, element, value.substr(at, length), cutting));
        }
        copied.append_attribute(std::string(key).c_str()) = value.c_str();
    }
    for (const XmlNode child : element.children()) {
        if (child.type() == pugi::node_element) {
            copyElement(name, child, copied, cutting);
        }
    }
}

// A bare `#brim` is looked up in the sheet that uses it and, if not there, in the palette;
// `other.svg#brim` is looked up in that sheet alone. Without a `#`, the whole link is the sheet
// name and the id is empty.
std::string Sheets::follow(const std::string& name, XmlNode user, std::string_view link, Cutting& cutting)
{
    const std::size_t hash = std::min(link.find('#'), link.size());
    const std::string id(link.substr(std::min(hash + 1, link.size())));
    std::string target(link.substr(0, hash));
    if (target.empty()) {
        target = sheet(name).elements.contains(id) ? name : PALETTE;
    }
    // Existence is tested first so that a missing sheet is reported at the link that names it.
    if (!std::filesystem::exists(m_root / target) || !sheet(target).elements.contains(id)) {
        throw std::runtime_error(
            fmt::format(R"({}: "{}" leads nowhere)", sheet(name).file.locate(user), link));
    }
    return require(target, id, cutting);
}

} // namespace plumwick
