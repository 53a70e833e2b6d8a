#pragma once

#include "pack/SourceFile.h"
#include "runtime/graphics/Geometry.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace plumwick {

// One drawing as an SVG document that needs no other file.
struct Drawing {
    std::string svg;
    Rect bounds;
    // The pixels a unit to bake it at.
    double density = 2;
};

// The sheets of drawings (docs/movies.md), read as they are needed.
class Sheets {
public:
    explicit Sheets(Path root) : m_root(std::move(root)) {}

    // `reference` is "sheet.svg#id". The result holds only what the drawing uses, so it changes only when its
    // look does. Throws std::runtime_error.
    Drawing cutOut(const std::string& reference);

    // The ids of a sheet's drawings, in order.
    std::vector<std::string> drawingsOf(const std::string& sheet);

private:
    struct Sheet {
        explicit Sheet(const Path& path) : file(path) {}

        SourceFile file;
        std::map<std::string, XmlNode, std::less<>> elements;
    };

    struct Cutting {
        XmlNode definitions;
        std::set<std::string> copied;
    };

    const Sheet& sheet(const std::string& name);
    std::string require(const std::string& name, const std::string& id, Cutting& cutting);
    void copyElement(const std::string& name, XmlNode element, XmlNode output, Cutting& cutting);
    std::string follow(const std::string& name, XmlNode user, std::string_view link, Cutting& cutting);

    Path m_root;
    std::map<std::string, std::unique_ptr<Sheet>> m_sheets;
};

} // namespace plumwick
