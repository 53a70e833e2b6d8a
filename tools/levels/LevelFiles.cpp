/*
 * Saves a solved level as two XML files, the grid and the winning taps, and reads them back.
 * writeLevel builds each document with addElement and hands it to saveXml; readLevel loads both
 * and undoes the same mapping. Writing and reading share WALL_TYPE, GAMEPLAYS and the two path
 * functions, so a change to one of these also decides whether files already written can still be
 * read.
 */
#include "levels/LevelFiles.h"

#include <map>
#include <stdexcept>

namespace plumwick::levels {

namespace {

namespace fs = std::filesystem;
using std::to_string;

// Walls share the type attribute with faces, so no face may have this number.
constexpr int WALL_TYPE = 99;
// A kind without an entry here is written without a gameplay attribute, and readTile takes such a
// tile for Plain unless its type marks a wall.
const std::map<Kind, std::string> GAMEPLAYS{
    {Kind::Cannon, "Cannon"}, {Kind::Bomb, "Bomb"}, {Kind::Ice, "Freeze"}};

fs::path gridFile(const fs::path& resources, int story)
{
    // The grid path starts with a slash. Without relative_path() it would count as absolute, and
    // joining it would discard `resources`.
    return resources / fs::path(gridPath(story)).relative_path();
}

fs::path solutionFile(const fs::path& resources, int story)
{
    // The solution lies beside its grid: chap2_3.xml goes with chap2_3_sol.xml.
    return gridFile(resources, story).replace_filename(levelId(story) + "_sol.xml");
}

// The format also has a level editor's measurements, spelling and all. The game reads none of them.
pugi::xml_node addGrid(pugi::xml_node root, int story, const Level& level)
{
    return addElement(root, "tiles",
                      {{"id", levelId(story)},
                       {"idStory", to_string(story)},
                       {"width", to_string(level.width)},
                       {"height", to_string(level.height)},
                       {"x", "0"},
                       {"y", "0"},
                       {"tileWith", "190"},
                       {"tileHeight", "190"},
                       {"tileMarginX", "5"},
                       {"tileMarginY", "5"}});
}

void addTile(pugi::xml_node tiles, const Tile& tile, Cell cell)
{
    const int type = tile.kind == Kind::Wall ? WALL_TYPE : tile.face;
    pugi::xml_node element = addElement(
        tiles, "tile", {{"type", to_string(type)}, {"x", to_string(cell.x)}, {"y", to_string(cell.y)}});
    if (!GAMEPLAYS.contains(tile.kind))
        return;
    // The one value attribute has two meanings: a direction name for a cannon, a number of taps
    // for a bomb or ice.
    const std::string value = tile.kind == Kind::Cannon ? std::string(cannonDirectionName(tile.direction))
                                                        : to_string(tile.counter);
    element.append_attribute("gameplay") = GAMEPLAYS.at(tile.kind).c_str();
    element.append_attribute("value") = value.c_str();
}

Tile readTile(pugi::xml_node element)
{
    const int type = element.attribute("type").as_int();
    if (type == WALL_TYPE)
        return {Kind::Wall};
    Tile tile{Kind::Plain, type};
    // pugixml gives an empty string for a missing attribute, which matches none of the names, so a
    // tile without gameplay stays Plain and its counter becomes 0.
    for (const auto& [kind, gameplay] : GAMEPLAYS) {
        if (gameplay == element.attribute("gameplay").value())
            tile.kind = kind;
    }
    if (tile.kind == Kind::Cannon)
        tile.direction = parseCannonDirection(element.attribute("value").value()).value();
    else
        tile.counter = element.attribute("value").as_int();
    return tile;
}

pugi::xml_document loadXml(const fs::path& file)
{
    pugi::xml_document document;
    // The load result is false both for a file that cannot be opened and for one that is not
    // well-formed XML.
    if (!document.load_file(file.c_str()))
        throw std::runtime_error("cannot read " + file.string());
    return document;
}

} // namespace

std::string gridPath(int story)
{
    return "/level/" + chapterId(chapterOf(story)) + "/" + levelId(story) + ".xml";
}

void writeLevel(const fs::path& resources, int story, const SolvedLevel& solved)
{
    const Level& level = solved.level;
    pugi::xml_document grid;
    const pugi::xml_node tiles = addGrid(addElement(grid, "data"), story, level);
    for (int x = 0; x < level.width; ++x) {
        for (int y = 0; y < level.height; ++y) {
            const Tile& tile = level.tiles[level.indexOf({x, y})];
            if (tile.kind != Kind::Empty)
                addTile(tiles, tile, {x, y});
        }
    }
    saveXml(grid, gridFile(resources, story));

    pugi::xml_document solution;
    const pugi::xml_node taps =
        addElement(addElement(solution, "data"), "map", {{"id", to_string(story)}, {"name", levelId(story)}});
    // Moves are flattened in tapping order: {3, 7} and {1, 2} become the indices 3, 7, 1, 2.
    // readLevel relies on this order to pair them up again.
    for (const Move move : solved.solution) {
        for (const int index : {move.first, move.second})
            addElement(taps, "tile", {{"index", to_string(index)}});
    }
    saveXml(solution, solutionFile(resources, story));
}

SolvedLevel readLevel(const fs::path& resources, int story)
{
    const pugi::xml_document grid = loadXml(gridFile(resources, story));
    const pugi::xml_node tiles = grid.child("data").child("tiles");
    Level level{tiles.attribute("width").as_int(), tiles.attribute("height").as_int()};
    // The new tiles start as Empty, which is how cells left out by writeLevel come back. The order
    // of the tile elements does not matter, as each carries its own x and y.
    level.tiles.resize(level.cells());
    for (const pugi::xml_node tile : tiles.children("tile"))
        level.tiles.at(level.indexOf({tile.attribute("x").as_int(), tile.attribute("y").as_int()})) =
            readTile(tile);

    const pugi::xml_document taps = loadXml(solutionFile(resources, story));
    Solution solution;
    // Takes two siblings per round. A null node ends the loop, so a file without taps gives an
    // empty solution, and an odd number of taps throws.
    for (pugi::xml_node tap = taps.child("data").child("map").child("tile"); tap;) {
        const pugi::xml_node partner = tap.next_sibling("tile");
        if (!partner)
            throw std::runtime_error("the solution of " + levelId(story) + " ends in the middle of a pair");
        solution.push_back({tap.attribute("index").as_int(), partner.attribute("index").as_int()});
        tap = partner.next_sibling("tile");
    }
    return {level, solution};
}

void saveXml(pugi::xml_document& document, const fs::path& file)
{
    // Prepending puts the declaration above whatever the document already holds. It changes the
    // caller's document, so saving the same one twice would give it two declarations.
    pugi::xml_node declaration = document.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    declaration.append_attribute("standalone") = "no";

    fs::create_directories(file.parent_path());
    if (!document.save_file(file.c_str(), "  ", pugi::format_indent | pugi::format_write_bom,
                            pugi::encoding_utf8))
        throw std::runtime_error("cannot write " + file.string());
}

pugi::xml_node addElement(pugi::xml_node parent, const char* name, Attributes attributes)
{
    // pugixml copies names and values into the document, so temporary strings may be passed. The
    // returned node is a light handle, which lets calls be nested to build a path of elements.
    pugi::xml_node element = parent.append_child(name);
    for (const auto& [key, value] : attributes)
        element.append_attribute(key) = value.c_str();
    return element;
}

} // namespace plumwick::levels
