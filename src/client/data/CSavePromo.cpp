/*
 * Keeps a dated history for each promotion name, split into starts and views. Loading a save and
 * recording a new event both go through one helper that picks the list. A query looks only at the
 * last entry of a list, so its answer is the latest date as long as entries are appended in date
 * order.
 */
#include "client/data/CSavePromo.h"

#include "runtime/Application.h"
#include "runtime/io/Json.h"
#include "shareddata/values/JsonValues.h"

#include <algorithm>

namespace plumwick {

namespace {

void append(CSavePromo::History& history, CSavePromo::Item item)
{
    // A type other than "start", even an empty or unknown one, is filed as a view.
    auto& items = item.type == CSavePromo::KIND_START ? history.start : history.view;
    items.push_back(std::move(item));
}

double lastDate(const std::vector<CSavePromo::Item>& items)
{
    return items.empty() ? 0 : items.back().date;
}

} // namespace

CSavePromo CSavePromo::fromObject(const Json& data)
{
    CSavePromo result;
    const Json& saved = objectAt(data, "promotions");
    for (const auto& promotion : saved.items()) {
        const std::string& name = promotion.key();
        // The entry is created even if its list turns out empty, so the name then counts as known
        // in `promotions`.
        History& history = result.promotions[name];
        for (const Json& item : listAt(saved, name)) {
            // An item without a readable date is dropped, while one without a type is kept among
            // the views.
            if (const auto date = dateAt(item, "date")) {
                append(history, {.date = *date, .type = textAt(item, "type").value_or(""), .name = name});
            }
        }
    }
    return result;
}

double CSavePromo::getLastTimePromo(std::string_view name, std::string_view kind) const
{
    const History* history = findIn(promotions, name);
    if (history == nullptr) {
        return 0;
    }
    // With the last start at 1000 and the last view at 3000, "any" gives 3000 and "start" gives
    // 1000.
    if (kind == KIND_ANY) {
        return std::max(lastDate(history->start), lastDate(history->view));
    }
    return lastDate(kind == KIND_START ? history->start : history->view);
}

void CSavePromo::setLastTimePromo(std::string_view name, std::string_view kind)
{
    const auto now = static_cast<double>(app().now());
    append(promotions[std::string(name)],
           {.date = now, .type = std::string(kind), .name = std::string(name)});
}

} // namespace plumwick
