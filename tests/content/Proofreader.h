#pragma once

#include "Content.h"

namespace plumwick {
class DisplayObject;
class TextField;
} // namespace plumwick

namespace plumwick::content {

// Reads every text on the stage as a player would meet it, and remembers what it has seen.
class Proofreader {
public:
    // Text that had to shrink further than this looks out of place beside its neighbours.
    static constexpr double LEAST_SHRINK = 0.8;

    // A field that it has found fault with before is not named again.
    Faults readStage();

    // The keys of the texts that it has never seen on the stage.
    Names unseen(const Texts& texts) const;
    // Those of the linkage names that it has never seen.
    Names unseen(Names symbols) const;

private:
    void read(DisplayObject& object, const std::string& parentPath, Faults& faults);
    static std::string faultOf(const TextField& field);
    bool hasSeen(const std::string& text) const;

    Names m_lines;
    Names m_symbols;
    Names m_reported;
};

} // namespace plumwick::content
