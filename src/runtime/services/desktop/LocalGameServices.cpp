/*
 * Keeps the best score and the ids of unlocked achievements, and builds the two sheets from them
 * when asked. start comes before the other requests, since it supplies the listener for their
 * notices and reads the saved state. A request records itself, writes the state if it changed, and
 * passes its notice to soon. Once the view is open, the sheets call each other up through their
 * OTHER button until the player closes one.
 */
#include "runtime/services/desktop/LocalGameServices.h"

#include "runtime/services/sheet/Sheets.h"

#include <algorithm>

namespace plumwick {

using Kind = GameServices::Notice::Kind;

void LocalGameServices::start(std::vector<Achievement> catalogue, Callback<const Notice&> listener)
{
    record("start");
    m_catalogue = std::move(catalogue);
    m_listener = std::move(listener);
    const Json state = readState();
    // A missing or malformed member gives 0 or an empty set, so a first run needs no special case.
    m_bestScore = countIn(state, "bestScore");
    m_unlocked = namesIn(state, "unlocked");
}

void LocalGameServices::signIn()
{
    record("signIn");
    // The state changes in the deferred step, so isSignedIn still gives its earlier answer right
    // after this call.
    soon([this] {
        m_signedIn = acceptsSignIn();
        m_listener({.kind = Kind::SIGN_IN, .failed = !m_signedIn, .reason = m_signedIn ? "" : "refused"});
    });
}

void LocalGameServices::submitScore(std::string_view leaderboard, int score)
{
    record("submitScore", {{"leaderboard", leaderboard}, {"score", score}});
    // With 40 kept, a score of 35 or 40 leaves the file alone and 41 replaces it. The notice below
    // is sent in each case and carries the submitted score, not the best one.
    if (score > m_bestScore) {
        m_bestScore = score;
        save();
    }
    notify({.kind = Kind::SCORE_SUBMISSION, .id = std::string(leaderboard), .score = score});
}

void LocalGameServices::unlock(std::string_view achievement)
{
    record("unlock", {{"achievement", achievement}});
    // emplace tells whether the id is new, so a repeated unlock is answered again but not written
    // again.
    if (m_unlocked.emplace(achievement).second) {
        save();
    }
    notify({.kind = Kind::UNLOCK, .id = std::string(achievement)});
}

void LocalGameServices::loadAchievements()
{
    record("loadAchievements");
    notify({.kind = Kind::ACHIEVEMENTS_LOAD, .achievements = achievements()});
}

void LocalGameServices::showAllLeaderboards()
{
    record("showAllLeaderboards");
    openView();
}

// Only the best score is kept, so every time scope shows the same.
void LocalGameServices::showLeaderboard(std::string_view leaderboard, TimeScope scope)
{
    record("showLeaderboard",
           {{"leaderboard", leaderboard}, {"scope", scope == TimeScope::TODAY ? "today" : "all"}});
    openView();
}

std::vector<LocalGameServices::Standing> LocalGameServices::standings() const
{
    // A score of 0 stands for none yet, so the player gets no row, and the sheet can say so when
    // nobody else has one.
    if (m_bestScore == 0) {
        return {};
    }
    return {{.name = Sheets::text("YOU"), .score = m_bestScore, .isPlayer = true}};
}

std::vector<GameServices::Achievement> LocalGameServices::achievements() const
{
    // The flags are set on a copy, so the catalogue stays as it was given. An unlocked id that the
    // catalogue lacks is kept in the file but appears on no sheet.
    std::vector<Achievement> all = m_catalogue;
    for (Achievement& achievement : all) {
        achievement.unlocked = m_unlocked.contains(achievement.id);
    }
    return all;
}

Sheet LocalGameServices::leaderboardSheet() const
{
    Sheet sheet{
        .icon = "trophy", .title = Sheets::text("LEADERBOARD"), .other = Sheets::text("ACHIEVEMENTS")};
    std::vector<Standing> table = standings();
    // Highest first. The sort is stable, so equal scores keep the order in which standings() lists
    // them.
    std::ranges::stable_sort(table, std::greater(), &Standing::score);
    for (const Standing& standing : table) {
        // The rank is the number of rows so far plus one, so two equal scores still get different
        // ranks, such as 2 and 3.
        sheet.rows.push_back({.rank = std::to_string(sheet.rows.size() + 1),
                              .icon = "cat",
                              .picture = standing.picture,
                              .title = standing.name,
                              .detail = Sheets::text("LEVEL", std::to_string(standing.score)),
                              .highlighted = standing.isPlayer});
    }
    if (table.empty()) {
        sheet.message = Sheets::text("NO_SCORE_YET");
    }
    return sheet;
}

Sheet LocalGameServices::achievementsSheet() const
{
    Sheet sheet{.icon = "star", .title = Sheets::text("ACHIEVEMENTS"), .other = Sheets::text("LEADERBOARD")};
    for (const Achievement& achievement : achievements()) {
        sheet.rows.push_back({.icon = achievement.unlocked ? "star" : "locked",
                              .title = achievement.title,
                              .detail = achievement.description});
    }
    return sheet;
}

void LocalGameServices::openView()
{
    showPage(Page::LEADERBOARD);
    notify({.kind = Kind::VIEW_OPENED});
}

void LocalGameServices::showPage(Page page)
{
    const bool scores = page == Page::LEADERBOARD;
    Sheet sheet = scores ? leaderboardSheet() : achievementsSheet();
    sheet.accept = Sheets::text("CLOSE");
    // Switching pages sends no notice, so the listener hears one VIEW_OPENED and one VIEW_CLOSED
    // however often the player goes back and forth.
    const auto closed = [this, scores](Sheet::Choice choice) {
        if (choice == Sheet::Choice::OTHER) {
            showPage(scores ? Page::ACHIEVEMENTS : Page::LEADERBOARD);
        } else {
            m_listener({.kind = Kind::VIEW_CLOSED});
        }
    };
    Sheets::current().show(std::move(sheet), {this, closed});
}

void LocalGameServices::notify(Notice notice) const
{
    // The notice moves into the closure, because the caller's temporary is gone by the time the
    // listener is called.
    soon([this, notice = std::move(notice)] { m_listener(notice); });
}

void LocalGameServices::save() const
{
    // Both members are written together under the keys that start reads. The sign-in is left out,
    // so it does not outlast the run.
    writeState({{"bestScore", m_bestScore}, {"unlocked", m_unlocked}});
}

} // namespace plumwick
