#pragma once

#include "runtime/core/Report.h"
#include "runtime/io/Xml.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace plumwick {

// Hands the root of a grid or solution file to `read`. When the text is no XML, or `read` throws
// std::runtime_error, it reports the file's name with the fault and gives nothing.
template <class Reader>
auto readLevelFile(std::string_view text, std::string_view fileName, Reader read)
    -> std::optional<std::invoke_result_t<Reader, XmlNode>>
{
    try {
        const XmlDocument document(text);
        if (!document) {
            throw std::runtime_error(document.error());
        }
        return read(document.root());
    } catch (const std::runtime_error& fault) {
        reportProblem("Unusable level file " + std::string(fileName) + ": " + fault.what());
        return std::nullopt;
    }
}

} // namespace plumwick
