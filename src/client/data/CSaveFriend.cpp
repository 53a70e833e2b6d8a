/*
 * Builds friends from two JSON shapes that name the same data differently, such as "pic_square" in
 * one and "picture" in the other. Missing fields fall back on empty text or on the struct's
 * defaults, so a partial object still gives a friend.
 */
#include "client/data/CSaveFriend.h"

#include "client/data/CChapterData.h"
#include "shareddata/values/JsonValues.h"
#include "shareddata/values/Numbers.h"

namespace plumwick {

namespace {

// Saved friends give their numbers now as numbers and now as texts.
std::optional<int> wholeNumberAt(const Json& saved, std::string_view key)
{
    // A text that is no whole number gives nothing; intAt is asked only when there is no text.
    const auto text = textAt(saved, key);
    return text ? toWholeNumber(*text) : intAt(saved, key);
}

} // namespace

CSaveFriend CSaveFriend::fromObject(const Json& saved, bool neighbour)
{
    CSaveFriend person;
    // Falling back on the new object's own value keeps the defaults in the struct alone: a missing
    // id stays -1.
    person.id = numberAt(saved, "id").value_or(person.id);
    person.uid = textAt(saved, "uid").value_or("");
    person.fName = textAt(saved, "first_name").value_or("");
    person.lName = textAt(saved, "last_name").value_or("");
    person.name = textAt(saved, "name").value_or("");
    person.pictSquare = textAt(saved, "pic_square").value_or("");
    person.pictLarge = textAt(saved, "pic_large").value_or("");
    person.score = wholeNumberAt(saved, "value").value_or(person.score);
    person.rank = wholeNumberAt(saved, "rank").value_or(person.rank);
    person.pos = wholeNumberAt(saved, "story").value_or(person.pos);
    // A saved 4 becomes "chap4", and a missing number "chap1".
    person.currentChap = CChapterData::idOf(wholeNumberAt(saved, "chapter").value_or(1));
    person.neighbour = neighbour;
    return person;
}

CSaveFriend CSaveFriend::fromFakeCharacter(const Json& saved)
{
    CSaveFriend person;
    person.fName = textAt(saved, "firstname").value_or("");
    // In this shape "name" holds the last name only, so the full name is put together below.
    person.lName = textAt(saved, "name").value_or("");
    person.name = person.fName + " " + person.lName;
    person.pictSquare = textAt(saved, "picture").value_or("");
    return person;
}

} // namespace plumwick
