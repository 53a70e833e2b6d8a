/*
 * Ties the font names in `Constants` to their files, in the application's font book, when
 * `Preloader::start` asks for it.
 */
#include "Fonts.h"

#include "client/config/Constants.h"
#include "runtime/Application.h"
#include "runtime/text/FontBook.h"

namespace plumwick {

void Fonts::registerAll()
{
    app().fonts().registerFont(std::string(Constants::FONT_1), "fonts/TitanOne.woff");
    app().fonts().registerFont(std::string(Constants::FONT_2), "fonts/ArialBold.woff");
}

} // namespace plumwick
