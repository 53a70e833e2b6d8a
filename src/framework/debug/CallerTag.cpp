/*
 * Scans a signature once for the function's qualified name, then drops the framework's namespace
 * and puts a slash before the last part of the name.
 */
#include "framework/debug/CallerTag.h"

#include <fmt/format.h>

namespace plumwick {

namespace {

// From "static int ns::{anonymous}::A<int>::f(int)", the part "ns::A::f".
std::string qualifiedName(std::string_view signature)
{
    std::string name;
    int templateDepth = 0;
    for (std::size_t at = 0; at < signature.size(); ++at) {
        for (const std::string_view unnamed : {"{anonymous}::", "(anonymous namespace)::"}) {
            // The length check leaves at least one character after the skipped part, so the read
            // below stays inside the signature.
            if (signature.substr(at).starts_with(unnamed) && at + unnamed.size() < signature.size()) {
                at += unnamed.size();
            }
        }
        const char character = signature[at];
        if (character == '<' || character == '>') {
            templateDepth += character == '<' ? 1 : -1;
        } else if (templateDepth > 0) {
            continue;
        } else if (character == '(') {
            // The parameters start here. What follows, such as a lambda's own name, is left out
            // too.
            break;
        } else if (character == ' ' || character == '*' || character == '&') {
            // What was gathered so far was a return type or a keyword, not the name.
            name.clear();
        } else {
            name += character;
        }
    }
    return name;
}

} // namespace

std::string callerTag(std::string_view signature, unsigned line)
{
    constexpr std::string_view NAMESPACE = "plumwick::";

    std::string name = qualifiedName(signature);
    if (name.starts_with(NAMESPACE)) {
        name.erase(0, NAMESPACE.size());
    }
    if (name.empty()) {
        return "[no debug]";
    }
    // "A::B::f" becomes "A::B/f", and a free function keeps its bare name.
    if (const std::size_t separator = name.rfind("::"); separator != std::string::npos) {
        name.replace(separator, 2, "/");
    }
    return line > 0 ? fmt::format("[{}():{}]", name, line) : fmt::format("[{}()]", name);
}

} // namespace plumwick
