/*
 * Damages a save in two ways, with all choices drawn from the caller's dice. mutateBytes() works
 * on the text and may leave something that is no longer JSON. mutateStructure() works on the
 * parsed value: it may add foreign members, then lets mutateOneValue() change the tree several
 * times, each time on the result of the last.
 */
#include "SaveMutator.h"

#include "runtime/io/Json.h"
#include "support/Dice.h"

namespace plumwick {
namespace {

constexpr std::string_view ODD_VALUES = R"([
    null, true, false, [], {}, [[]], [1, "a", null, {}], {"quantity": {}}, {"quantity": 1}, "", "1", "-1", "NaN",
    0, -1, -40, 0.5, -0.5, 4, 101, 2147483647, -2147483648, 2147483648, 18446744073709551615, 1e308, -1e308, 1e-320,
    "0000-01-01 00:00:00", "9999-12-31 23:59:60", "1969-12-31 23:59:59", "2026-02-31 25:61:61", "2026-01-15",
    "<b>&#xFFFFFFF;<font size='99999'>[VALUE]", "\u0000\ud83d\ude00", "../../../../etc/passwd", "file:///etc/passwd"
])";

// Every entry has to be a string, as mutateOneValue() reads it with get<std::string>(), which
// throws for other types.
constexpr std::string_view ODD_KEYS = R"([
    "", "chap", "chap0", "chap-1", "chap7", "chap2147483647", "chap99999999999", "chap6", "chap2", "chap1_0",
    "chap1_16", "chap1_15", "chap3_7", "chap6_15", "chap7_1", "chap1_task", "chap6_task", "_", "a/b~c", "\u0000",
    "level", "chapter", "task", "solution", "badge", "energy", "hardcurrency", "quantity", "max", "data"
])";

// The parts that only other versions of the game write.
constexpr std::string_view FOREIGN_PARTS = R"({
    "wallets": {"1": [{"type": "currency", "values": "hardcurrency", "quantity": 5},
                      {"type": "level", "values": "chap2_15", "quantity": 1},
                      {"type": "energy", "values": "energy", "quantity": 5}]},
    "promotions": {"spring": {"dateBegin": "2026-01-01 00:00:00", "dateEnd": "2026-02-01 00:00:00"}},
    "trackers": [{"d1": "LEVEL", "d2": "LEVEL_1", "d3": "WIN", "data": "{}", "ts": 1}]
})";

void mutateOneValue(Json& save, Dice& dice)
{
    // Going down step by step gives the few outer members as much attention as the many inner ones.
    Json* parent = &save["data"];
    while (parent->is_structured() && !parent->empty()) {
        Json& member = dice.oneOf(*parent);
        if (!member.is_structured() || member.empty() || dice.chance(15)) {
            break;
        }
        parent = &member;
    }
    // The walk enters none but filled containers, so this can only be data itself, for example
    // after earlier mutations erased its last member. Past this point size() is at least 1, as the
    // draw below needs.
    if (!parent->is_structured() || parent->empty()) {
        return;
    }

    const Json values = Json::parse(ODD_VALUES);
    const Json keys = Json::parse(ODD_KEYS);
    const auto victim = std::next(parent->begin(), static_cast<std::ptrdiff_t>(dice.below(parent->size())));
    if (dice.chance(55)) {
        *victim = dice.oneOf(values);
        return;
    }
    // Copied before the erase, which invalidates the iterator. The two draws that follow combine:
    // erase and insert renames a member, erase alone loses it, insert alone doubles it under
    // another key, and neither leaves the save as it was. An odd key that already exists is
    // overwritten.
    const Json value = *victim;
    if (dice.chance(50)) {
        parent->erase(victim);
    }
    if (parent->is_object() && dice.chance(70)) {
        (*parent)[dice.oneOf(keys).get<std::string>()] = value;
    }
}

} // namespace

std::string mutateBytes(std::string text, Dice& dice)
{
    const std::size_t at = dice.below(text.size());
    // Between 1 and 40 bytes, cut to what is left of the text: in 100 bytes, a draw of 21 at
    // position 95 becomes 5. The text must not be empty.
    const std::size_t length = std::min(1 + dice.below(40), text.size() - at);
    switch (dice.below(8)) {
    case 0:
        return text.substr(0, at + 1);
    case 1:
        return text.erase(at, length);
    case 2:
        return text.insert(at, text.substr(at, length));
    case 3:
        return text.replace(at, length, length, '\0');
    default:
        // Four of the eight draws end here. Flipping exactly one bit means that the byte surely
        // changes.
        text[at] = static_cast<char>(text[at] ^ (1 << dice.below(8)));
        return text;
    }
}

Json mutateStructure(Json save, Dice& dice)
{
    if (dice.chance(30)) {
        // Done before the mutations, so that they can damage these members as well. Members of the
        // same name are replaced.
        save["data"].update(Json::parse(FOREIGN_PARTS));
    }
    for (int count = dice.between(1, 12); count > 0; --count) {
        mutateOneValue(save, dice);
    }
    return save;
}

} // namespace plumwick
