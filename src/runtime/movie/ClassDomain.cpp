/*
 * Looks names up in an ordered list of shared movies. The first movie that defines a name answers
 * alone: if it has the name only as a sound, create gives nothing, even when a later movie has
 * such a symbol.
 */
#include "runtime/movie/ClassDomain.h"

#include "runtime/movie/Movie.h"

#include <algorithm>

namespace plumwick {

void ClassDomain::add(std::shared_ptr<const Movie> movie)
{
    m_movies.push_back(std::move(movie));
}

void ClassDomain::remove(const Movie& movie)
{
    // Compares addresses, so a movie that was added twice goes entirely.
    std::erase_if(m_movies, [&](const auto& each) { return each.get() == &movie; });
}

std::shared_ptr<const Movie> ClassDomain::movieDefining(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(m_movies, [&](const auto& movie) { return movie->defines(name); });
    return found != m_movies.end() ? *found : nullptr;
}

Ref<DisplayObject> ClassDomain::create(std::string_view name) const
{
    const auto movie = movieDefining(name);
    return movie ? movie->create(name) : nullptr;
}

std::shared_ptr<const Sound> ClassDomain::sound(std::string_view name) const
{
    const auto movie = movieDefining(name);
    return movie ? movie->sound(name) : nullptr;
}

} // namespace plumwick
