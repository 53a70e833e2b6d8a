#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plumwick {

class Picture;

// What a dialog of the platform says. Its parts stand from top to bottom in the order given here, and those
// left empty take no room. Every text is plain.
struct Sheet {
    enum class Choice { ACCEPT, CANCEL, OTHER };

    // A line of a list. It shows the picture if it has one, and else the icon.
    struct Row {
        std::string rank;
        std::string icon;
        std::shared_ptr<const Picture> picture;
        std::string title;
        std::string detail;
        bool highlighted = false;
    };

    // A frame label of the movie's icons.
    std::string icon;
    std::string title;
    // A symbol of the movie.
    std::string artwork;
    std::string message;
    std::shared_ptr<const Picture> picture;
    std::vector<std::shared_ptr<const Picture>> portraits;
    std::vector<Row> rows;

    // The labels of the buttons "sheet_accept", "sheet_cancel" and "sheet_other".
    std::string accept;
    std::string cancel;
    std::string other;
};

} // namespace plumwick
