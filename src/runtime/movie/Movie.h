#pragma once

#include "runtime/core/Owned.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

class DisplayObject;
class Sound;
struct MovieDefinition;
struct Placement;

// A library of symbols by linkage name, read from a packed `.movie` file (docs/movies.md). Whatever is made
// from it keeps it alive; its pictures go when the last of those has gone.
class Movie : public std::enable_shared_from_this<Movie> {
public:
    // Throws std::runtime_error, saying what is wrong. `origin` names the file in that message.
    static std::shared_ptr<const Movie> parse(std::string_view text, std::string_view origin);

    explicit Movie(std::unique_ptr<MovieDefinition> definition);
    ~Movie();

    // Whether it has a symbol or a sound of that name.
    bool defines(std::string_view name) const;
    std::vector<std::string> symbolNames() const;
    // Of its sounds that are not streamed.
    std::vector<std::string> effectNames() const;

    // A new instance of a symbol, or nothing.
    Ref<DisplayObject> create(std::string_view name) const;
    std::shared_ptr<const Sound> sound(std::string_view name) const;

    // For clips: one of their children.
    Ref<DisplayObject> instantiate(const Placement& placement) const;

private:
    std::unique_ptr<MovieDefinition> m_definition;
};

} // namespace plumwick
