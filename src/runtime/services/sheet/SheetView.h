#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/Container.h"
#include "runtime/services/sheet/Sheet.h"

#include <string_view>
#include <vector>

namespace plumwick {

class Movie;

// One sheet on screen: a shade that takes every touch, and a dialog in its middle. The dialog is a stack of
// the movie's pieces, each as high as its bounds say, and a list too long for it is shown a page at a time.
class SheetView : public Container {
public:
    SheetView(std::shared_ptr<const Movie> movie, Sheet sheet, PixelSize screen,
              Callback<Sheet::Choice> chosen);

private:
    Ref<Clip> create(std::string_view symbol) const;
    Clip& stack(std::string_view symbol);

    void addHeader();
    void addMessage();
    void addPictures();
    void addList();
    void addButtons();
    void addButton(Clip& piece, std::string_view name, const std::string& label, Sheet::Choice choice);
    void frameAndCentre(PixelSize screen);

    int pageCount() const;
    void showPage(int page);

    std::shared_ptr<const Movie> m_movie;
    Sheet m_sheet;
    Callback<Sheet::Choice> m_chosen;
    Ref<Clip> m_dialog;
    Container& m_pieces;
    double m_height = 0;
    std::vector<Clip*> m_rows;
    Clip* m_pager = nullptr;
    int m_page = 0;
};

} // namespace plumwick
