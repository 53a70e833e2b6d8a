#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plumwick {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    // An http or https address, or the path of a packed file, whose query is ignored.
    std::string url;
    // With fields it is a form POST, without them a GET.
    std::optional<FormFields> form;
};

struct Response {
    // False for any input-output error, and for an HTTP status of 400 or above.
    bool ok = false;
    // The HTTP status, or 0 when none came.
    int status = 0;
    std::string body;
    std::string error;
};

bool isWebAddress(std::string_view url);
// Percent-encodes everything but letters, digits and "-._~".
std::string encodeUrlComponent(std::string_view text);
std::string encodeForm(const FormFields& fields);

} // namespace plumwick
