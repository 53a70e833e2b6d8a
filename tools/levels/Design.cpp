/*
 * Turns the text form of levels into designs. A heading opens a design, and each row after it adds
 * to the latest one, so the checks on a whole board wait until the text has been read. Reading all
 * chapters joins their files and then makes sure that each story number occurs once. Any problem
 * throws, so a caller never gets a partial list.
 */
#include "levels/Design.h"

#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

namespace plumwick::levels {

namespace {

// The message names design.story, so the number must be read before anything else is checked.
void require(bool holds, const Design& design, const std::string& problem)
{
    if (!holds)
        throw std::runtime_error("level " + std::to_string(design.story) + ": " + problem);
}

Design readHeading(const std::string& line)
{
    Design design;
    std::istringstream words(line);
    std::string word;
    // The first word is the "level" that readDesigns has already recognised. Quoting lets a name
    // contain spaces. If the story number is malformed, the stream fails, the settings are
    // skipped, and validate refuses the number.
    words >> word >> design.story >> std::quoted(design.name);

    // The pointers lead into the local design, so each setting is written straight to its field.
    const std::map<std::string, int*> settings{{"faces", &design.faces},
                                               {"win", &design.winPercent},
                                               {"walls", &design.layout.wallGoal},
                                               {"seed", &design.seed}};
    while (words >> word) {
        // Checked before at(), whose own exception would not name the level.
        require(settings.contains(word), design, "unknown setting " + word);
        words >> *settings.at(word);
        require(!words.fail(), design, word + " needs a number");
    }
    return design;
}

Tile readTile(char mark, const Design& design)
{
    static const std::map<char, Tile> MARKS{
        {'.', {Kind::Empty}},
        {'#', {Kind::Wall}},
        {'o', {Kind::Plain}},
        {'B', {Kind::Bomb}},
        {'F', {Kind::Ice}},
        {'^', {Kind::Cannon, 0, CannonDirection::Up}},
        {'>', {Kind::Cannon, 0, CannonDirection::Right}},
        {'v', {Kind::Cannon, 0, CannonDirection::Down}},
        {'<', {Kind::Cannon, 0, CannonDirection::Left}},
    };
    // A digit is a plain tile with that face, so drawings by hand reach only faces 1 to 9. The
    // marks in the table leave the face at 0.
    if (mark >= '1' && mark <= '9')
        return {Kind::Plain, mark - '0'};
    require(MARKS.contains(mark), design, std::string("unknown mark ") + mark);
    return MARKS.at(mark);
}

void readRow(const std::string& line, Design& design)
{
    Level& layout = design.layout;
    std::istringstream marks(line);
    // Extraction skips blanks, so "o o #" reads the same as "oo#".
    for (char mark = 0; marks >> mark;)
        layout.tiles.push_back(readTile(mark, design));
    // The first row sets the width, and every later one must fill the grid exactly: with a width
    // of 8, the third row must bring the tiles to 24.
    if (++layout.height == 1)
        layout.width = static_cast<int>(layout.tiles.size());
    require(std::ssize(layout.tiles) == layout.cells(), design, "the rows differ in length");
}

void validate(const Design& design)
{
    const Level& layout = design.layout;
    require(design.story >= 1 && design.story <= LEVELS, design, "no such story number");
    require(layout.width >= MIN_SIDE && layout.width <= MAX_WIDTH, design, "no board frame has this width");
    require(layout.height >= MIN_SIDE && layout.height <= MAX_HEIGHT, design,
            "no board frame has this height");
    require(layout.pairs() > 0 && layout.faceTiles() % 2 == 0, design, "the tiles do not make whole pairs");
    require(layout.faceTiles() <= MAX_FACE_TILES, design, "too many tiles");
    // No more faces than pairs, so that each face dealt gets at least one pair.
    require(design.faces >= 0 && design.faces <= std::min(FACES, layout.pairs()), design, "too many faces");
    require(layout.wallGoal <= layout.count(Kind::Cannon), design, "too few cannons for the wall objective");
    require(layout.wallGoal == 0 || layout.count(Kind::Bomb) == 0, design, "bombs rule out a wall objective");
    for (const Tile& tile : layout.tiles) {
        // With `faces` at 0 every tile that has a face must carry its digit; otherwise none may. A
        // mixture is refused.
        const bool drawnByHand = design.faces == 0;
        require(!tile.hasFace() || (tile.face != 0) == drawnByHand, design,
                "give either all faces or their number");
    }
}

} // namespace

std::vector<Design> readDesigns(std::istream& text)
{
    std::vector<Design> designs;
    // Skipping white space first drops empty lines and indentation, so neither ends a level.
    for (std::string line; std::getline(text >> std::ws, line);) {
        if (line.starts_with("//"))
            continue;
        if (line.starts_with("level "))
            designs.push_back(readHeading(line));
        else if (designs.empty())
            throw std::runtime_error("a row stands before the first level: " + line);
        else
            readRow(line, designs.back());
    }
    // Only now is the last row of each level known to be in.
    std::ranges::for_each(designs, validate);
    return designs;
}

std::vector<Design> readAllDesigns(const std::filesystem::path& directory)
{
    std::vector<Design> designs;
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
        const std::filesystem::path file = directory / (chapterId(chapter) + ".txt");
        std::ifstream text(file);
        if (!text)
            throw std::runtime_error("cannot read " + file.string());
        // Appends in chapter order, and within a chapter in the order of its file.
        std::ranges::move(readDesigns(text), std::back_inserter(designs));
    }
    // Catches both a missing level and one drawn twice, even in different files. As validate
    // admits only numbers from 1 to LEVELS, exactly LEVELS designs remain.
    for (int story = 1; story <= LEVELS; ++story) {
        if (std::ranges::count(designs, story, &Design::story) != 1)
            throw std::runtime_error("level " + std::to_string(story) + " needs exactly one design");
    }
    return designs;
}

} // namespace plumwick::levels
