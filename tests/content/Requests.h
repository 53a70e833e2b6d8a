#pragma once

#include "Content.h"

namespace plumwick::content {

// The linkage names, sounds and text keys that the code and the data files ask for.
//
// In the code, every literal in capitals counts as such a name, however it reaches its call, unless it names
// an event or goes to the tracker. Requests.cpp lists the few others, and spells out the names that are
// computed.
class Requests {
public:
    // The game has its dictionary and its movies; the platform's sheets have texts and a movie of their own.
    enum class Asker { GAME, SHEETS };

    static Requests of(Asker asker);

    void addCode(std::string_view source, const std::string& origin);
    // Reads every element below this one.
    void addData(XmlNode element, const std::string& origin);

    Faults unanswered(const Names& offered) const;
    Names unasked(Names offered) const;

private:
    void addSources(const std::filesystem::path& directory, bool recursively);
    void addLiteral(const std::string& literal, const std::string& origin);

    // Each name with a file that asks for it.
    std::map<std::string, std::string, std::less<>> m_origins;
};

} // namespace plumwick::content
