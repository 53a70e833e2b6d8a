/*
 * Tells web addresses from other paths, and percent-encodes text for queries and form bodies; a
 * form is its encoded pairs joined by "&".
 */
#include "runtime/io/Request.h"

#include <fmt/format.h>

#include <cctype>

namespace plumwick {

bool isWebAddress(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string encodeUrlComponent(std::string_view text)
{
    std::string encoded;
    for (const char character : text) {
        // std::isalnum is undefined for negative values, and the two hex digits need 0 to 255: a
        // UTF-8 "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x80 && std::isalnum(byte) != 0) ||
            std::string_view("-._~").find(character) != std::string::npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string encodeForm(const FormFields& fields)
{
    std::string form;
    for (const auto& [name, value] : fields) {
        form += (form.empty() ? "" : "&") + encodeUrlComponent(name) + "=" + encodeUrlComponent(value);
    }
    return form;
}

} // namespace plumwick
