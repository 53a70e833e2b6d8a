#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Owned.h"
#include "runtime/io/Xml.h"
#include "runtime/services/sheet/Sheet.h"

#include <deque>
#include <string>
#include <string_view>

namespace plumwick {

class Movie;
class SheetView;

// Shows the platform's own dialogs above the game, one at a time and in the order asked for.
class Sheets : public Owner {
public:
    Sheets();
    static Sheets& current();

    // A text of the platform in the device's language, or else in English. `value` takes the place of "%".
    static std::string text(std::string_view id, std::string_view value = {});

    // `done` hears the player's choice in a turn after the sheet has gone.
    void show(Sheet sheet, Callback<Sheet::Choice> done = {});

private:
    struct Entry {
        Sheet sheet;
        Callback<Sheet::Choice> done;
    };

    void showFirst();
    void close(Sheet::Choice choice);

    std::shared_ptr<const Movie> m_movie;
    XmlDocument m_texts;
    // The first is on screen.
    std::deque<Entry> m_queue;
    Ref<SheetView> m_view;
};

} // namespace plumwick
