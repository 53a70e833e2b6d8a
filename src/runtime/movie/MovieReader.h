#pragma once

#include "runtime/movie/Definitions.h"
#include "runtime/movie/MovieElement.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace plumwick {

// Reads an expanded movie into its definition. A symbol may be placed before it is defined, but never
// inside itself.
class MovieReader {
public:
    // Throws std::runtime_error, saying where the movie is wrong.
    static std::unique_ptr<MovieDefinition> read(const MovieElement& root);

private:
    void declare(MovieElement& element);
    const Placement& symbol(const std::string& name, const MovieElement& user);
    Placement readPlacement(MovieElement element);
    void readStance(MovieElement& element, Placement& placement) const;
    Content readContent(MovieElement& element, std::vector<MovieElement>& parts);
    ClipDefinition readTimeline(MovieElement& element, std::vector<MovieElement>& parts);
    ButtonDefinition readButton(MovieElement& element, std::vector<MovieElement>& parts);

    std::unique_ptr<MovieDefinition> m_movie = std::make_unique<MovieDefinition>();
    std::map<std::string, MovieElement> m_declared;
    std::set<std::string> m_beingRead;
    int m_depth = 0;
};

} // namespace plumwick
