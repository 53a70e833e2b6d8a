// Draws a symbol of a packed movie at some of its frames, or all drawings of a sheet, into one PNG file.

#include "host/CommandLine.h"
#include "host/headless/HeadlessGame.h"
#include "pack/Oven.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/ImagePainter.h"
#include "runtime/graphics/Picture.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/movie/Movie.h"
#include "runtime/platform/ImageCodec.h"
#include "runtime/text/FontBook.h"

#include <CLI/CLI.hpp>

namespace plumwick {
namespace {

// Pixels at which arrange() starts a new row. A single wider image still makes the sheet wider
// than this.
constexpr int SHEET_WIDTH = 2048;
constexpr int GAP = 6;

// The command line's values. Those set here stand when an option is not given.
struct Wishes {
    std::string movie;
    std::string symbol;
    std::string sheet;
    std::string out = "view.png";
    std::vector<int> frames{1};
    // x, y, width and height in the movie's units. Width and height times zoom give the screen
    // size in pixels.
    std::vector<double> box{0, 0, 675, 900};
    std::string background = "#9fb4c4";
    std::string filler;
    int settle = 0;
    double zoom = 1;
};

// Side by side, in as many rows as they need.
Image arrange(const std::vector<Image>& images, Colour background)
{
    std::vector<Rect> places;
    Rect whole;
    Point next;
    for (const Image& image : images) {
        // With images 675 wide, the third starts at 1362 and ends at 2037, which fits; the fourth
        // would start at 2043 and wraps. The test for x > 0 keeps an image that is too wide from
        // leaving an empty row.
        if (next.x > 0 && next.x + image.width() > SHEET_WIDTH) {
            // Below the lowest image so far, so rows of uneven height don't overlap.
            next = {0, whole.bottom() + GAP};
        }
        places.push_back(Matrix::translation(next.x, next.y).map(image.rect()));
        whole = whole.united(places.back());
        next.x += image.width() + GAP;
    }
    Image sheet(static_cast<int>(whole.width), static_cast<int>(whole.height));
    ImagePainter painter(sheet);
    painter.fill(whole, {.clip = whole});
    // The background goes only beneath the images, so the gaps keep the first fill and still part
    // one frame from the next.
    for (std::size_t i = 0; i < images.size(); ++i) {
        painter.fill(places[i], {.clip = whole, .tint = background});
        painter.drawImage(images[i], images[i].rect(), places[i], {.clip = whole});
    }
    return sheet;
}

// Goes down through nested containers. Fields that already have text keep it.
void fillEmptyFields(DisplayObject& object, const std::string& filler)
{
    if (auto* field = dynamic_cast<TextField*>(&object); field != nullptr && field->text().empty()) {
        field->setText(filler);
    } else if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            fillEmptyFields(*child, filler);
        }
    }
}

// Plays up to the frame, so that nested clips are in step, and jumps there if a script stops it first.
void reach(HeadlessGame& game, Clip& clip, int frame)
{
    // Frames count from 1, so frame 3 takes two steps. Counting them also ends the loop when a
    // script keeps sending the clip back.
    for (int i = 1; i < frame && clip.isPlaying() && clip.frame() < frame; ++i) {
        game.frames(1);
    }
    clip.stopAt(frame);
}

// Creates the symbol anew for each frame, so nothing that played for an earlier frame carries
// over.
Image drawSymbol(HeadlessGame& game, const Movie& movie, const Wishes& wishes, int frame)
{
    const Ref<DisplayObject> object = movie.create(wishes.symbol);
    if (!object) {
        throw std::runtime_error(wishes.movie + " has no symbol " + wishes.symbol);
    }
    const auto backdrop = makeRef<Shape>();
    // A colour that can't be parsed becomes black instead of an error.
    backdrop->addRect({wishes.box[0], wishes.box[1], wishes.box[2], wishes.box[3]},
                      parseColour(wishes.background).value_or(BLACK));
    const auto holder = makeRef<Container>();
    holder->setScale(wishes.zoom);
    // Moves the box's corner to the screen's origin. With x = 100 and zoom 2 the holder stands at
    // -200, and 100 * 2 - 200 = 0.
    holder->setPosition(-wishes.box[0] * wishes.zoom, -wishes.box[1] * wishes.zoom);
    holder->addChild(backdrop);
    holder->addChild(object);
    // Takes away the symbol of the previous frame, as all frames share one stage.
    app().stage().removeChildren();
    app().stage().addChild(holder);
    fillEmptyFields(*object, wishes.filler);
    if (auto* clip = dynamic_cast<Clip*>(object.get())) {
        reach(game, *clip, frame);
    }
    // The clip itself was stopped by reach(), so these frames are for what moves inside it.
    game.frames(wishes.settle);
    return game.screenshot();
}

// Parses the movie once and draws every wanted frame from it, in the order given, repeats
// included.
std::vector<Image> drawFrames(HeadlessGame& game, const Wishes& wishes)
{
    app().fonts().registerFont("TitanOne", "fonts/TitanOne.woff");
    app().fonts().registerFont("ArialBold", "fonts/ArialBold.woff");
    const std::string address = "resource/master/resource/graph/" + wishes.movie + ".movie";
    const auto movie = Movie::parse(app().packedFiles().read(address), address);
    std::vector<Image> images;
    images.reserve(wishes.frames.size());
    for (const int frame : wishes.frames) {
        images.push_back(drawSymbol(game, *movie, wishes, frame));
    }
    return images;
}

std::vector<Image> drawSheet(const Wishes& wishes)
{
    const std::string_view folder = "drawings/";
    // Splits after the last "drawings/": "assets/drawings/menu.svg" gives the root
    // "assets/drawings/" and the name "menu.svg". Without that folder the root is empty and the
    // whole text is the name.
    const std::size_t at = wishes.sheet.rfind(folder);
    const std::size_t split = at == std::string::npos ? 0 : at + folder.size();
    const std::string name = wishes.sheet.substr(split);
    Sheets sheets(wishes.sheet.substr(0, split));
    Oven oven(PLUMWICK_BAKE_CACHE);
    std::vector<Image> images;
    for (const std::string& id : sheets.drawingsOf(name)) {
        // order() only tells where the image will be, so bake() has to run before the file is
        // read.
        const Path file = oven.order(sheets.cutOut(name + "#" + id), wishes.zoom);
        oven.bake();
        images.push_back(app().platform().images.decode(readFile(file)));
    }
    return images;
}

void view(const Wishes& wishes)
{
    Options options;
    options.dataDirectory = defaultDataDirectory();
    // The casts drop fractions: 675 units at zoom 1.5 make 1012 pixels.
    options.screenSize = {static_cast<int>(wishes.box[2] * wishes.zoom),
                          static_cast<int>(wishes.box[3] * wishes.zoom)};
    HeadlessGame game(options, 0);
    // A sheet takes precedence, and the movie and symbol are then ignored.
    const std::vector<Image> images = wishes.sheet.empty() ? drawFrames(game, wishes) : drawSheet(wishes);
    const Image sheet = arrange(images, parseColour(wishes.background).value_or(BLACK));
    updateFile(std::filesystem::absolute(wishes.out), app().platform().images.encodePng(sheet));
}

} // namespace
} // namespace plumwick

int main(int argc, char** argv)
{
    plumwick::Wishes wishes;
    CLI::App parser("Draws a symbol or a sheet of Plumwick");
    parser.add_option("movie", wishes.movie, "Such as POPUPS");
    parser.add_option("symbol", wishes.symbol, "A linkage name");
    parser.add_option("--sheet", wishes.sheet, "A file below assets/drawings, in place of a symbol");
    parser.add_option("--out", wishes.out, "The PNG file to write");
    parser.add_option("--frames", wishes.frames, "The frames to draw")->delimiter(',');
    parser.add_option("--settle", wishes.settle,
                      "Frames that pass for motions and nested clips before each drawing");
    // Exactly four values, since drawSymbol() and view() index the box without checking its size.
    parser.add_option("--box", wishes.box, "The part to draw, as x,y,width,height")
        ->delimiter(',')
        ->expected(4);
    parser.add_option("--zoom", wishes.zoom, "Pixels a unit");
    parser.add_option("--background", wishes.background, "A colour such as #9fb4c4");
    parser.add_option("--text", wishes.filler, "What to write into empty text fields");
    // Returns from main by itself on a wrong option or after printing the help.
    CLI11_PARSE(parser, argc, argv);
    try {
        plumwick::view(wishes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
