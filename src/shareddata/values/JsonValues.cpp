#include "shareddata/values/JsonValues.h"

#include "runtime/io/Json.h"
#include "runtime/time/LocalTime.h"
#include "shareddata/values/Numbers.h"

namespace plumwick {

const Json& memberAt(const Json& object, std::string_view key)
{
    static const Json NONE;
    const auto found = object.find(std::string(key));
    return found != object.end() ? *found : NONE;
}

const Json& objectAt(const Json& object, std::string_view key)
{
    static const Json EMPTY = Json::object();
    const Json& member = memberAt(object, key);
    return member.is_object() ? member : EMPTY;
}

const Json& listAt(const Json& object, std::string_view key)
{
    static const Json EMPTY = Json::array();
    const Json& member = memberAt(object, key);
    return member.is_array() ? member : EMPTY;
}

std::optional<std::string> textAt(const Json& object, std::string_view key)
{
    const Json& member = memberAt(object, key);
    return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

std::optional<double> numberAt(const Json& object, std::string_view key)
{
    const Json& member = memberAt(object, key);
    return member.is_number() ? std::optional(member.get<double>()) : std::nullopt;
}

std::optional<int> intAt(const Json& object, std::string_view key, int min, int max)
{
    const auto number = numberAt(object, key);
    // The range is tested before the cut, so a maximum of 10 refuses 10.5.
    return number && *number >= min && *number <= max ? std::optional(cutToInt(*number)) : std::nullopt;
}

std::optional<double> dateAt(const Json& object, std::string_view key)
{
    const auto date = LocalTime::parse(textAt(object, key).value_or(""));
    return date ? std::optional(static_cast<double>(date->toSeconds()) * 1000) : std::nullopt;
}

Json plainNumber(double number)
{
    // 40.0 survives the cut unchanged and is written as an int; 2.5 and 3e9 do not and stay
    // doubles.
    const int whole = cutToInt(number);
    return whole == number ? Json(whole) : Json(number);
}

} // namespace plumwick
