/*
 * Queues the sheets asked for, shows the first on the stage's overlay and looks up the dialogs'
 * texts. show() puts up a view only if there is none; a choice then leads to close(), which
 * removes it, schedules the caller's callback and shows the next sheet. The front entry must stay
 * in the queue while its view is up, as close() takes the callback from there.
 */
#include "runtime/services/sheet/Sheets.h"

#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/display/Stage.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/movie/Movie.h"
#include "runtime/services/sheet/SheetView.h"
#include "runtime/time/Timers.h"

namespace plumwick {

namespace {

constexpr std::string_view MOVIE_PATH = "resource/master/resource/graph/SHEETS.movie";
constexpr std::string_view TEXTS_PATH = "resource/master/resource/platform/sheets.xml";

} // namespace

Sheets::Sheets()
    : m_movie(Movie::parse(app().packedFiles().read(MOVIE_PATH), MOVIE_PATH)),
      m_texts(app().packedFiles().read(TEXTS_PATH))
{}

Sheets& Sheets::current()
{
    return single<Sheets>();
}

std::string Sheets::text(std::string_view id, std::string_view value)
{
    const XmlNode entry = current().m_texts.root().find_child_by_attribute("id", std::string(id).c_str());
    // An unknown id is returned as the text itself, and `value` is then ignored.
    if (!entry) {
        return std::string(id);
    }
    const XmlNode translated = entry.child(app().options().language.c_str());
    std::string text = (translated.empty() ? entry.child("en") : translated).child_value();
    // Only the first "%" is replaced.
    if (const std::size_t gap = text.find('%'); gap != std::string::npos) {
        text.replace(gap, 1, value);
    }
    return text;
}

void Sheets::show(Sheet sheet, Callback<Sheet::Choice> done)
{
    m_queue.push_back({std::move(sheet), std::move(done)});
    if (!m_view) {
        showFirst();
    }
}

void Sheets::showFirst()
{
    const Callback<Sheet::Choice> chosen{this, [this](Sheet::Choice choice) { close(choice); }};
    m_view = makeRef<SheetView>(m_movie, m_queue.front().sheet, app().stage().screenSize(), chosen);
    app().stage().overlay().addChild(m_view);
}

void Sheets::close(Sheet::Choice choice)
{
    std::exchange(m_view, nullptr)->removeFromParent();
    // The callback is copied before pop_front() destroys its entry. The next sheet may be up by
    // the time it runs, so a sheet it asks for joins the end of the queue.
    app().timers().soon({this, [done = m_queue.front().done, choice] { done(choice); }});
    m_queue.pop_front();
    if (!m_queue.empty()) {
        showFirst();
    }
}

} // namespace plumwick
