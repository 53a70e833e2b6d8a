/*
 * Builds a dialog from a movie's pieces, from top to bottom, and reports the button tapped. The
 * constructor does all the building: the add methods stack their pieces at m_height and move it
 * on, and frameAndCentre() needs the final height, so it comes last. Afterwards showPage() refills
 * the same row pieces for another page. The view doesn't remove itself; it passes the choice to
 * m_chosen and leaves the rest to its owner.
 */
#include "runtime/services/sheet/SheetView.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/movie/Movie.h"

#include <algorithm>
#include <stdexcept>

namespace plumwick {

namespace {

// The room that the movie's pieces are drawn for.
constexpr double SURFACE_WIDTH = 675;
constexpr double SURFACE_HEIGHT = 900;
constexpr double DIALOG_WIDTH = 560;

// The panel's drawing reaches this far beyond the dialog, for its shadow.
constexpr double PANEL_MARGIN = 30;
constexpr double PANEL_BORDER = 70;

constexpr double SHADE_OPACITY = 0.6;
constexpr double MESSAGE_GAP = 24;
constexpr int ROWS_A_PAGE = 7;
constexpr int MAX_PORTRAITS = 6;
constexpr double PORTRAIT_STEP = 80;

// Stretches the picture over the holder's bounds.
void fill(Clip& holder, std::shared_ptr<const Picture> picture)
{
    holder.removeChildren();
    if (picture) {
        const auto bitmap = makeRef<Bitmap>(std::move(picture));
        bitmap->stretch(holder.localBounds(), std::nullopt);
        holder.addChild(bitmap);
    }
}

// A piece holds a ranked and a plain layout, of which one is shown. Pieces are reused from page to
// page, so visibility and pictures are set every time, or those of an earlier row would remain.
void fillRow(Clip& piece, const Sheet::Row& row)
{
    const bool ranked = !row.rank.empty();
    piece.clip("ranked").setVisible(ranked);
    piece.clip("plain").setVisible(!ranked);
    piece.child("highlight").setVisible(row.highlighted);

    Clip& line = piece.clip(ranked ? "ranked" : "plain");
    line.clip("portrait").setVisible(row.picture != nullptr);
    fill(line.clip("portrait.picture"), row.picture);
    line.clip("icon").setVisible(row.picture == nullptr);
    if (!row.picture) {
        line.clip("icon").stopAt(row.icon);
    }
    line.text("title").setText(row.title);
    line.text("detail").setText(row.detail);
    if (ranked) {
        line.text("rank").setText(row.rank);
    }
}

} // namespace

// create() reads m_movie, and m_pieces refers into m_dialog, so these members must stay declared
// in that order.
SheetView::SheetView(std::shared_ptr<const Movie> movie, Sheet sheet, PixelSize screen,
                     Callback<Sheet::Choice> chosen)
    : m_movie(std::move(movie)),
      m_sheet(std::move(sheet)),
      m_chosen(std::move(chosen)),
      m_dialog(create("SHEET_DIALOG")),
      m_pieces(m_dialog->clip("pieces"))
{
    setName("sheet");
    const auto shade = makeRef<Shape>();
    shade->addRect({0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)}, BLACK,
                   SHADE_OPACITY);
    addChild(shade);
    addChild(m_dialog);

    addHeader();
    if (!m_sheet.artwork.empty()) {
        stack(m_sheet.artwork);
    }
    addMessage();
    addPictures();
    addList();
    addButtons();
    frameAndCentre(screen);
}

// Throws if the symbol is missing or isn't a clip, so callers needn't check for null.
Ref<Clip> SheetView::create(std::string_view symbol) const
{
    Ref<Clip> piece = std::dynamic_pointer_cast<Clip>(m_movie->create(symbol));
    if (!piece) {
        throw std::runtime_error("the sheets' movie has no clip " + std::string(symbol));
    }
    return piece;
}

// The next piece starts where this one ends: after pieces 100 and 50 high, m_height is 150.
// m_pieces holds the piece, which keeps the returned reference and the pointers in m_rows and
// m_pager valid.
Clip& SheetView::stack(std::string_view symbol)
{
    const Ref<Clip> piece = create(symbol);
    piece->setY(m_height);
    m_height += piece->localBounds().height;
    m_pieces.addChild(piece);
    return *piece;
}

void SheetView::addHeader()
{
    Clip& header = stack("SHEET_HEADER");
    header.clip("icon").stopAt(m_sheet.icon);
    header.text("title").setText(m_sheet.title);
}

void SheetView::addMessage()
{
    if (m_sheet.message.empty()) {
        return;
    }
    TextField& message = stack("SHEET_MESSAGE").text("message");
    message.setText(m_sheet.message);
    // A short text shrinks the field, but a long one can't make it higher than it was drawn.
    const double height = std::min(message.textHeight() + MESSAGE_GAP, message.height());
    message.setHeight(height);
    m_height += height;
}

void SheetView::addPictures()
{
    if (m_sheet.picture) {
        fill(stack("SHEET_PICTURE").clip("picture"), m_sheet.picture);
    }
    if (m_sheet.portraits.empty()) {
        return;
    }
    Clip& line = stack("SHEET_PORTRAITS");
    // Portraits beyond the sixth are left out.
    const int count = std::min(static_cast<int>(m_sheet.portraits.size()), MAX_PORTRAITS);
    for (int index = 0; index < count; ++index) {
        const Ref<Clip> portrait = create("SHEET_PORTRAIT");
        fill(portrait->clip("picture"), m_sheet.portraits[static_cast<std::size_t>(index)]);
        // Spreads the portraits evenly about the centre: three stand at -80, 0 and 80, two at -40
        // and 40.
        portrait->setX((index - (count - 1) / 2.0) * PORTRAIT_STEP);
        line.clip("centre").addChild(portrait);
    }
}

void SheetView::addList()
{
    while (std::ssize(m_rows) < std::min(static_cast<int>(m_sheet.rows.size()), ROWS_A_PAGE)) {
        m_rows.push_back(&stack("SHEET_ROW"));
    }
    if (pageCount() > 1) {
        m_pager = &stack("SHEET_PAGER");
        m_pager->button("sheet_previous").listen(TouchEvent::TAP, this, [this] { showPage(m_page - 1); });
        m_pager->button("sheet_next").listen(TouchEvent::TAP, this, [this] { showPage(m_page + 1); });
    }
    // The list opens on the page of the first highlighted row: index 9 is on page 9 / 7 = 1,
    // counting from 0.
    const auto own = std::ranges::find(m_sheet.rows, true, &Sheet::Row::highlighted);
    showPage(own != m_sheet.rows.end() ? static_cast<int>(own - m_sheet.rows.begin()) / ROWS_A_PAGE : 0);
}

// Rounds up: 7 rows give 13 / 7 = 1 page, 8 rows give 14 / 7 = 2, and an empty list gives 0.
int SheetView::pageCount() const
{
    return (static_cast<int>(m_sheet.rows.size()) + ROWS_A_PAGE - 1) / ROWS_A_PAGE;
}

// Starts at row page * 7 and hides the pieces left over: with 9 rows, page 1 shows rows 7 and 8
// and hides five pieces. The page isn't checked here; the pager's buttons keep it in range by
// being hidden at either end.
void SheetView::showPage(int page)
{
    m_page = page;
    auto index = static_cast<std::size_t>(page) * ROWS_A_PAGE;
    for (Clip* piece : m_rows) {
        piece->setVisible(index < m_sheet.rows.size());
        if (piece->visible()) {
            fillRow(*piece, m_sheet.rows[index++]);
        }
    }
    if (m_pager != nullptr) {
        m_pager->text("page").setText(std::to_string(page + 1) + " / " + std::to_string(pageCount()));
        m_pager->button("sheet_previous").setVisible(page > 0);
        m_pager->button("sheet_next").setVisible(page + 1 < pageCount());
    }
}

void SheetView::addButtons()
{
    using enum Sheet::Choice;
    const bool hasCancel = !m_sheet.cancel.empty();
    const bool hasOther = !m_sheet.other.empty();

    Clip& first = stack(hasCancel || hasOther ? "SHEET_TWO_BUTTONS" : "SHEET_ONE_BUTTON");
    addButton(first, "sheet_accept", m_sheet.accept, ACCEPT);
    if (hasCancel) {
        addButton(first, "sheet_cancel", m_sheet.cancel, CANCEL);
    }
    if (hasOther) {
        // Without a cancel button, the other one takes the free place beside accept; with one, it
        // gets a piece of its own below.
        addButton(hasCancel ? stack("SHEET_THIRD_BUTTON") : first, "sheet_other", m_sheet.other, OTHER);
    }
}

void SheetView::addButton(Clip& piece, std::string_view name, const std::string& label, Sheet::Choice choice)
{
    Button& button = piece.button(choice == Sheet::Choice::ACCEPT ? "main" : "side");
    button.setName(name);
    // Each state of the button has its own label field, so all of them need the text.
    for (const Ref<Container>& state : button.states()) {
        state->text("txt").setText(label);
    }
    button.listen(TouchEvent::TAP, this, [this, choice] { m_chosen(choice); });
}

void SheetView::frameAndCentre(PixelSize screen)
{
    const Rect outline{-PANEL_MARGIN, -PANEL_MARGIN, DIALOG_WIDTH + 2 * PANEL_MARGIN,
                       m_height + 2 * PANEL_MARGIN};
    dynamic_cast<Bitmap&>(m_dialog->child("panel"))
        .stretch(outline, Bitmap::Slice{PANEL_BORDER, PANEL_BORDER, PANEL_BORDER, PANEL_BORDER});

    // The smaller ratio wins, so that the dialog fits both ways, and a panel higher than 900
    // shrinks it further. On a screen of 1350 by 1800, an outline 1000 high gives min(2, 1.8) =
    // 1.8, and the dialog's left edge lies at (1350 - 1008) / 2 = 171.
    const double scale =
        std::min(screen.width / SURFACE_WIDTH, screen.height / std::max(SURFACE_HEIGHT, outline.height));
    m_dialog->setScale(scale);
    m_dialog->setPosition((screen.width - DIALOG_WIDTH * scale) / 2, (screen.height - m_height * scale) / 2);
}

} // namespace plumwick
