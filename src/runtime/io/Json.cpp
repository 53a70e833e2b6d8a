#include "runtime/io/Json.h"

namespace plumwick {
namespace {

// Copying and writing a value take stack for every level, and each new key is compared with all before it.
constexpr std::size_t MAX_DEPTH = 64;
constexpr int MAX_KEYS = 1024;

bool isUnreasonable(std::string_view text)
{
    // The keys so far of every object or array that is open, after an entry for the text as a whole.
    std::vector<int> keys{0};
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (inString) {
            i += character == '\\' ? 1 : 0;
            inString = character != '"';
        } else if (character == '"') {
            inString = true;
        } else if (character == '[' || character == '{') {
            keys.push_back(0);
        } else if ((character == ']' || character == '}') && keys.size() > 1) {
            keys.pop_back();
        } else if (character == ':') {
            ++keys.back();
        }
        if (keys.size() > MAX_DEPTH || keys.back() > MAX_KEYS) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Json> parseJson(std::string_view text)
{
    if (isUnreasonable(text)) {
        return std::nullopt;
    }
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string toJsonText(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace plumwick
