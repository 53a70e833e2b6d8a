#pragma once

#include "pack/Expression.h"
#include "pack/SourceFile.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace plumwick {

// Turns a movie source into plain elements: includes, variables, loops, tests and templates are carried
// out, and every element is marked with the place it came from. Serves one movie.
class MovieExpander {
public:
    explicit MovieExpander(Path includeRoot) : m_includeRoot(std::move(includeRoot)) {}

    // Appends the expanded <movie> to `output`. Throws std::runtime_error, naming file and line.
    XmlNode expand(const Path& source, XmlNode output);

private:
    struct Definition {
        const SourceFile* file = nullptr;
        XmlNode node;
    };

    struct Scope {
        const SourceFile* file = nullptr;
        Variables variables;
        // Within a template: the element that used it and the scope that element stands in.
        XmlNode user;
        const Scope* userScope = nullptr;
    };

    using Attributes = std::vector<std::pair<std::string, std::string>>;

    void expandChildren(XmlNode parent, Scope& scope, XmlNode output);
    // With variables of its own, which end with it.
    void expandBlock(XmlNode parent, Scope scope, XmlNode output) { expandChildren(parent, scope, output); }
    void expandElement(XmlNode element, Scope& scope, XmlNode output);
    void include(XmlNode element, Scope& scope, XmlNode output);
    void repeat(XmlNode element, const Scope& scope, XmlNode output);
    void share(XmlNode element, const Scope& scope, XmlNode output);
    void define(XmlNode element, const Scope& scope);
    void use(const Definition& definition, XmlNode element, const Scope& scope, XmlNode output);
    void copy(XmlNode element, const Scope& scope, XmlNode output);

    static std::string valueOf(XmlNode element, const char* attribute, const Scope& scope);
    static Attributes attributesOf(XmlNode element, const Scope& scope);
    [[noreturn]] static void fail(XmlNode element, const Scope& scope, std::string_view problem);

    Path m_includeRoot;
    std::map<Path, std::unique_ptr<SourceFile>> m_files;
    std::map<std::string, Definition, std::less<>> m_templates;
    int m_depth = 0;
};

} // namespace plumwick
