/*
 * Gathers the names that source and data files ask for, and compares them with the names on offer.
 * Source text is cut into statements, and a literal is kept or dropped by its spelling and by the
 * code around it; data files are walked element by element. Both ways fill m_origins, which
 * unanswered() and unasked() then read from opposite sides, so everything must be added before
 * either is called.
 */
#include "Requests.h"

#include "client/display/CWinView.h"
#include "runtime/core/Words.h"

#include <algorithm>

namespace plumwick::content {
namespace {

// The code ends these beginnings with a number.
struct Family {
    // Compared with the whole literal, so it must be spelled as in the code, up to the last
    // character before the number.
    std::string_view prefix;
    int first;
    // Inclusive. A last number below the first, as for the jingles, makes an empty family: the
    // bare prefix is then recognised, but nothing is recorded for it.
    int last;
};

constexpr auto FAMILIES = std::to_array<Family>({
    // By the cells that the line spans; no board is longer than 10.
    {"FX_SCRATCH_", 2, 10},
    {"FX_RAINBOW_CANNON_", 2, 10},
    {"TILE_CANON_BOTTOM_", 1, 4},
    {"TILE_CANON_TOP_", 1, 4},
    {"MOBILE_LOCAL_NOTIF_24_", 1, 4},
    {"MOBILE_LOCAL_NOTIF_7_", 1, 3},
    {"gui_rollover_", 1, 3},
    {"sfx_ig_scratch_0", 1, 3},
    {"sfx_ig_wall_explose_", 1, 3},
    {"sfx_ig_bomb_", 1, 2},
    {"sfx_win_medal_", 1, 2},
    // The jingles follow the tunes of the map file.
    {CWinView::SOUND_JINGLE, 1, 0},
});

// Tracker labels that travel through a function of another name, and words that are shown or sent as they
// are.
const Names OTHER_CAPITALS{"BOOSTER_ENDGAME_FREE",
                           "CANCELED",
                           "FAILED",
                           "GET",
                           "HAHA",
                           "HTTP",
                           "INVITE_FB",
                           "IOERROR",
                           "MAIL",
                           "OR",
                           "PERM_IS_GRANTED_USER_FRIENDS",
                           "POPUP_SOCIAL_CENTER",
                           "POST",
                           "RESET",
                           "SEND",
                           "SMS",
                           "SOLUTION_",
                           "TWITTER",
                           "WS"};

// Other names in "gui_" are children of the HUD.
constexpr std::array SOUND_PREFIXES{"sfx_", "jgl_", "zic_", "gui_click", "gui_rollover", "gui_objectif"};

// Each holds names, separated by ";".
constexpr std::array NAMING_ATTRIBUTES{"bg",          "mapGraph", "setTiles",     "sound",       "liaison",
                                       "liaisonAnim", "idText",   "idTextButton", "textBubbles", "textButton",
                                       "textTuto",    "text1",    "text2",        "title",       "desc"};

// The text between two of ";", "{" and "}".
struct Statement {
    // Holds no line comments and no literals, so a word between quotes cannot pass for code when
    // tracks() and definesConstant() search it.
    std::string code;
    std::vector<std::string> literals;

    bool tracks() const
    {
        return std::ranges::any_of(std::array{"track", "TRACKER_"},
                                   [&](const char* word) { return code.find(word) != std::string::npos; });
    }
    // As events and layers do: `LAYER_MAP = "LAYER_MAP"`.
    bool definesConstant() const { return code.find("static constexpr") != std::string::npos; }
};

// Takes a string or character literal off the front, and answers what stands between its quotes.
std::string takeQuoted(std::string_view& source)
{
    // Starts behind the opening quote and steps over a backslash together with the character after
    // it, so an escaped quote does not end the literal. Escapes stay in the result as they are
    // written.
    std::size_t end = 1;
    while (end < source.size() && source[end] != source.front()) {
        end += source[end] == '\\' ? 2 : 1;
    }
    std::string inside(source.substr(1, end - 1));
    // In a literal without a closing quote, end can pass the end of the source, which
    // remove_prefix does not allow.
    source.remove_prefix(std::min(end + 1, source.size()));
    return inside;
}

std::vector<Statement> statementsOf(std::string_view source)
{
    // There is one statement from the start, and a new one after each separator, so back() is
    // valid throughout. The last statement may stay empty.
    std::vector<Statement> statements(1);
    while (!source.empty()) {
        const char next = source.front();
        // Taken anew in each round, because emplace_back below can move the statements and leave
        // an older reference dangling.
        std::string& code = statements.back().code;
        // An apostrophe behind a digit separates digits, as in 40'000'000. Taken for an opening
        // quote, it would swallow the code after it.
        const bool afterDigit = !code.empty() && code.back() >= '0' && code.back() <= '9';
        if (source.starts_with("//")) {
            // Without a further line break find() answers npos, and std::min takes the rest of the
            // source.
            source.remove_prefix(std::min(source.find('\n'), source.size()));
        } else if (next == '"' || (next == '\'' && !afterDigit)) {
            statements.back().literals.push_back(takeQuoted(source));
        } else {
            code += next;
            source.remove_prefix(1);
            if (next == ';' || next == '{' || next == '}') {
                statements.emplace_back();
            }
        }
    }
    return statements;
}

bool isSound(std::string_view literal)
{
    return std::ranges::any_of(SOUND_PREFIXES,
                               [&](const char* prefix) { return literal.starts_with(prefix); });
}

} // namespace

Requests Requests::of(Asker asker)
{
    const std::filesystem::path sources = PLUMWICK_SOURCE_DIR "/src";
    Requests requests;
    if (asker == Asker::SHEETS) {
        requests.addSources(sources / "runtime/services", true);
        // A button here, though a tracker label in the game.
        requests.m_origins.emplace("SEND", "Requests.cpp");
        return requests;
    }
    // The top directory is read flat and only "client" in depth, so what the other directories ask
    // for does not count for the game.
    requests.addSources(sources, false);
    requests.addSources(sources / "client", true);
    for (const std::string file : {"achievement/achievement.xml", "config/entities.xml", "map/map.xml",
                                   "openGraph/openGraph.xml", "tips/tips.xml", "tuto/tuto.xml"}) {
        requests.addData(dataFile(file).root(), file);
    }
    return requests;
}

void Requests::addSources(const std::filesystem::path& directory, bool recursively)
{
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::filesystem::path& path = entry.path();
        if (entry.is_directory() && recursively) {
            addSources(path, true);
        } else if (path.extension() == ".cpp" || path.extension() == ".h") {
            addCode(readFile(path), path.filename());
        }
    }
}

void Requests::addCode(std::string_view source, const std::string& origin)
{
    for (const Statement& statement : statementsOf(source)) {
        const bool asks = !statement.tracks() && !statement.definesConstant();
        for (const std::string& literal : statement.literals) {
            // A sound counts wherever it stands. A name in capitals counts only if its statement
            // neither tracks nor defines a constant.
            if (isSound(literal) || (asks && isCapitalName(literal) && !OTHER_CAPITALS.contains(literal))) {
                addLiteral(literal, origin);
            }
        }
    }
}

void Requests::addLiteral(const std::string& literal, const std::string& origin)
{
    const auto* family = std::ranges::find(FAMILIES, literal, &Family::prefix);
    if (family == FAMILIES.end()) {
        // emplace keeps an entry that exists, so a name is reported with the first file that asked
        // for it.
        m_origins.emplace(literal, origin);
        return;
    }
    // "sfx_ig_bomb_" with 1 and 2 records "sfx_ig_bomb_1" and "sfx_ig_bomb_2", but not the prefix
    // itself.
    for (int number = family->first; number <= family->last; ++number) {
        m_origins.emplace(literal + std::to_string(number), origin);
    }
}

void Requests::addData(XmlNode element, const std::string& origin)
{
    for (const char* attribute : NAMING_ATTRIBUTES) {
        for (const std::string_view name : splitWords(element.attribute(attribute).value(), ";")) {
            m_origins.emplace(name, origin);
        }
    }
    // For "zic_7", rfind finds the underscore at 3, and the "7" from position 4 on ends the name
    // of the jingle. Without an underscore, npos + 1 wraps to 0 and the whole tune becomes the
    // ending.
    if (const std::string tune = element.attribute("sound").value(); element.name() == std::string("level")) {
        m_origins.emplace(std::string(CWinView::SOUND_JINGLE) + tune.substr(tune.rfind('_') + 1), origin);
    }
    // Such an element names one item, but asks for two texts, a title and a description.
    if (element.attribute("type").value() == std::string("special_item")) {
        const std::string item = element.attribute("urlOG").value();
        m_origins.emplace(item + "_TITLE", origin);
        m_origins.emplace(item + "_DESC", origin);
    }
    for (const XmlNode child : element.children()) {
        addData(child, origin);
    }
}

Faults Requests::unanswered(const Names& offered) const
{
    Faults faults;
    for (const auto& [name, origin] : m_origins) {
        if (!offered.contains(name)) {
            faults.push_back(origin + " asks for " + name);
        }
    }
    return faults;
}

Names Requests::unasked(Names offered) const
{
    // The set was taken by value, so erasing from it leaves the caller's names as they were.
    std::erase_if(offered, [&](const std::string& name) { return m_origins.contains(name); });
    return offered;
}

} // namespace plumwick::content
