/*
 * Builds the output directory in a fixed order: plain files, fonts, movies, loose pictures, baked
 * images, then the lists for each language. `put` notes every destination in `m_written`, from
 * which the language lists and the final clean-up are made, so both come last. A movie passes
 * through expansion, resolving of its sources, a trial reading, pruning and the ordering of its
 * pictures before it is written. Baked images wait in `m_baked` and are copied near the end.
 * `attempt` lets one source fail while the others go on.
 */
#include "pack/Packer.h"

#include "pack/MovieExpander.h"
#include "pack/ResourceList.h"
#include "runtime/movie/MovieReader.h"
#include "runtime/sound/Sound.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumwick {
namespace {

const std::string MASTER = "resource/master/";
const std::string RESOURCES = MASTER + "resource/";

// From this many square units on, a picture also gets a copy at half the density.
constexpr double LARGE_PICTURE_AREA = 10'000;

constexpr std::array<std::pair<const char*, const char*>, 2> FONTS{{
    {"titan-one/files/titan-one-latin-400-normal.woff", "fonts/TitanOne.woff"},
    {"arimo/files/arimo-latin-700-normal.woff", "fonts/ArialBold.woff"},
}};

std::string takeAttribute(XmlNode element, const char* name)
{
    std::string value = element.attribute(name).value();
    element.remove_attribute(name);
    return value;
}

void collectPlaced(XmlNode element, const std::map<std::string, XmlNode>& symbols,
                   std::set<std::string>& reached)
{
    for (const pugi::xpath_node& place : element.select_nodes("descendant-or-self::place")) {
        const auto symbol = symbols.find(place.node().attribute("symbol").value());
        // Noted before descending, so a symbol met twice is walked once and symbols that place
        // each other in a circle come to an end.
        if (symbol != symbols.end() && reached.insert(symbol->first).second) {
            collectPlaced(symbol->second, symbols, reached);
        }
    }
}

// A movie that includes a library keeps only the building blocks that its linkage names use.
void dropUnusedSymbols(XmlNode movie)
{
    std::map<std::string, XmlNode> symbols;
    for (const XmlNode child : movie.children()) {
        // Sounds and motions stay out of the map and so are never removed.
        if (std::string_view(child.name()) != "sound" && std::string_view(child.name()) != "motion") {
            symbols.emplace(child.attribute("name").value(), child);
        }
    }
    std::set<std::string> reached;
    for (const auto& [name, symbol] : symbols) {
        // A capital first letter marks a symbol to keep: `Hat` stays, and `brim` stays only if a
        // kept symbol places it, directly or through others.
        if (std::isupper(static_cast<unsigned char>(name[0])) != 0 && reached.insert(name).second) {
            collectPlaced(symbol, symbols, reached);
        }
    }
    for (const auto& [name, symbol] : symbols) {
        if (!reached.contains(name)) {
            movie.remove_child(symbol);
        }
    }
}

} // namespace

Packer::Packer(const Path& project, Path output, Path cache)
    : m_assets((project / "assets").lexically_normal()),
      m_data((project / "data").lexically_normal()),
      m_output(std::move(output)),
      m_sheets(m_assets / "drawings"),
      m_oven(std::move(cache))
{}

std::vector<std::string> Packer::pack()
{
    packFolder(m_data / "resource", RESOURCES);
    packFolder(m_data / "save", "save/");
    for (const auto& font : FONTS) {
        attempt(
            [&] { put(font.second, readFile(m_assets / "fonts/node_modules/@fontsource" / font.first)); });
    }
    for (const auto& [folder, destination] : {std::pair("movies", "graph/"), std::pair("sound", "sound/")}) {
        for (const Path& file : filesIn(m_assets / folder)) {
            if (file.extension() == ".movie") {
                attempt([&, where = destination] {
                    packMovie(file, RESOURCES + where + file.filename().string());
                });
            }
        }
    }
    if (const Path table = m_data / "pictures.xml"; std::filesystem::exists(table)) {
        attempt([&] { packLoosePictures(table); });
    }
    attempt([&] {
        m_oven.bake();
        for (const auto& [destination, file] : m_baked) {
            put(destination, readFile(file));
        }
    });
    for (const Path& dictionary : filesIn(m_data / "locale")) {
        attempt([&] { packLanguage(dictionary); });
    }
    // After a mistake `m_written` lacks what the failed source would have made, and a clean-up
    // would delete its output from an earlier run.
    if (m_mistakes.empty()) {
        removeLeftovers();
    }
    return m_mistakes;
}

void Packer::attempt(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::runtime_error& error) {
        // Two movies that include the same library can report the same mistake; it is listed once.
        if (std::ranges::find(m_mistakes, error.what()) == m_mistakes.end()) {
            m_mistakes.emplace_back(error.what());
        }
    }
}

void Packer::packFolder(const Path& folder, const std::string& destination)
{
    for (const Path& file : filesBelow(folder)) {
        attempt([&] {
            if (file.extension() == ".xml") {
                const SourceFile wellFormed(file);
            }
            put(destination + file.lexically_relative(folder).string(), readFile(file));
        });
    }
}

void Packer::packMovie(const Path& source, const std::string& destination)
{
    pugi::xml_document document;
    const XmlNode movie = MovieExpander(m_assets / "movies").expand(source, document);
    resolveFiles(movie, source.parent_path());
    const std::string origin = source;
    // The result is dropped: what the reader rejects becomes a mistake here rather than a packed
    // movie. It runs while the elements still carry their marks of origin and before unused
    // symbols go, so mistakes in those are found too.
    MovieReader::read({movie, origin});

    dropUnusedSymbols(movie);
    for (const pugi::xpath_node& found : movie.select_nodes("descendant-or-self::*")) {
        found.node().remove_attribute(MovieElement::LOCATION);
    }
    packPictures(movie);
    put(destination, toXmlText(movie));
}

void Packer::resolveFiles(XmlNode movie, const Path& folder)
{
    for (const pugi::xpath_node& found : movie.select_nodes(".//picture | sound")) {
        XmlNode element = found.node();
        const std::string source = takeAttribute(element, "src");
        try {
            if (std::string_view(element.name()) == "picture") {
                // Called for its exception, so that a bad reference is reported at this element;
                // the drawing stays in `m_drawings` for `orderPicture`.
                drawing(source);
                element.append_attribute("file") = source.c_str();
            } else {
                const std::string file = MASTER + "sounds/" + Path(source).filename().string();
                put(file, Sound(source, readFile(folder / source), false).bytes());
                element.append_attribute("file") = file.c_str();
            }
        } catch (const std::runtime_error& error) {
            MovieElement(element, "").fail(fmt::format(R"(cannot have src="{}": {})", source, error.what()));
        }
    }
}

const Drawing& Packer::drawing(const std::string& reference)
{
    const auto known = m_drawings.find(reference);
    // The cutting runs before the entry is made, so a failure leaves no empty drawing behind.
    // References into the map hold while it grows.
    return known != m_drawings.end() ? known->second : (m_drawings[reference] = m_sheets.cutOut(reference));
}

// The attribute `file` changes twice here: from the drawing's reference to the baked file in the
// cache, then to the packed path. Baking sits between, because `fastestForm` looks for a JPEG on
// the disk.
void Packer::packPictures(XmlNode movie)
{
    for (const pugi::xpath_node& found : movie.select_nodes(".//picture")) {
        orderPicture(found.node());
    }
    m_oven.bake();
    for (const pugi::xpath_node& found : movie.select_nodes(".//picture/@file | .//picture/@half")) {
        const Path baked = Oven::fastestForm(found.attribute().value());
        const std::string destination = MASTER + "pictures/" + baked.filename().string();
        m_baked[destination] = baked;
        found.attribute() = destination.c_str();
    }
}

// The picture's `file` has held the reference to its drawing, and will hold the baked file.
void Packer::orderPicture(XmlNode picture)
{
    const Drawing& source = drawing(takeAttribute(picture, "file"));
    const auto bakeAs = [&](const char* attribute, double density) {
        picture.append_attribute(attribute) = m_oven.order(source, density).c_str();
    };
    const Rect& area = source.bounds;
    bakeAs("file", source.density);
    // Measured in drawing units, not pixels: 200 by 50 is 10,000 and gets the copy. At a density
    // of 2 the half is baked at 1.
    if (area.width * area.height >= LARGE_PICTURE_AREA) {
        bakeAs("half", source.density / 2);
    }
    picture.append_attribute("density") = source.density;
    picture.append_attribute("area") =
        fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height).c_str();
}

void Packer::packLoosePictures(const Path& table)
{
    const SourceFile file(table);
    for (const XmlNode picture : file.root().children("picture")) {
        try {
            // Only ordered here, at one pixel a unit; `pack` bakes and copies it later. The path
            // from the table is kept, so the PNG is taken as it is, without `fastestForm`.
            m_baked[picture.attribute("path").value()] =
                m_oven.order(drawing(picture.attribute("src").value()), 1);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(file.locate(picture) + ": " + error.what());
        }
    }
}

void Packer::packLanguage(const Path& dictionary)
{
    const SourceFile wellFormed(dictionary);
    const std::string folder = MASTER + "locale/" + dictionary.stem().string() + "/";
    put(folder + "resource/i18n/i18n.xml", readFile(dictionary));

    ResourceList list(m_output);
    // The dictionary is put first so that the second root lists it. The list itself, at
    // `resource.xml` beside that folder, matches neither root, nor do the images and sounds that
    // movies refer to.
    for (const std::string& root : {RESOURCES, folder + "resource/"}) {
        for (const std::string& path : m_written) {
            if (path.starts_with(root)) {
                list.add(path, root);
            }
        }
    }
    put(folder + "resource.xml", list.toXml());
}

void Packer::put(const std::string& destination, std::string_view content)
{
    updateFile(m_output / destination, content);
    m_written.insert(destination);
}

void Packer::removeLeftovers() const
{
    for (const char* folder : {"resource", "save"}) {
        for (const Path& file : filesBelow(m_output / folder)) {
            // Paths are compared as `put` took them, relative to the output. Fonts lie outside
            // both folders and are left alone.
            if (!m_written.contains(file.lexically_relative(m_output))) {
                std::filesystem::remove(file);
            }
        }
    }
}

} // namespace plumwick
