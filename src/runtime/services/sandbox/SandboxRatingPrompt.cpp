/*
 * Decides when to ask for a rating and remembers the answer across runs. create comes first, since
 * it supplies the conditions and the listener and reads the saved state. reportLaunch counts the
 * launch and, if the conditions are met, defers ask, whose sheet leads to onAnswer. That updates
 * what areConditionsMet looks at next time.
 */
#include "runtime/services/sandbox/SandboxRatingPrompt.h"

#include "runtime/Application.h"
#include "runtime/services/StateValues.h"
#include "runtime/services/sheet/Sheets.h"

namespace plumwick {

namespace {

// Being 64 bits wide, it keeps the product in postpone from overflowing, which an int would do
// from 25 days on.
constexpr std::int64_t MILLISECONDS_A_DAY = 24LL * 60 * 60 * 1000;

} // namespace

void SandboxRatingPrompt::create(Configuration configuration, Callback<Notice> listener)
{
    m_configuration = std::move(configuration);
    m_listener = std::move(listener);
    // The parameter has been moved from, so the entry is built from the member.
    const Configuration& asked = m_configuration;
    record("create",
           {{"storeId", asked.storeId},
            {"texts", {asked.title, asked.message, asked.rateLabel, asked.laterLabel, asked.neverLabel}},
            {"conditions", {asked.launches, asked.events, asked.days, asked.daysUntilReminder}}});

    const Json state = readState();
    m_launches = countIn(state, "launches");
    m_notBefore = countIn(state, "notBefore");
    m_ratedVersion = textIn(state, "ratedVersion");
    // Compared with true instead of converted, so a value of another type in an edited file counts
    // as not declined.
    m_declined = state.value("declined", Json()) == true;
}

void SandboxRatingPrompt::useTestMode()
{
    record("useTestMode");
    m_testMode = true;
}

void SandboxRatingPrompt::reportLaunch()
{
    record("reportLaunch");
    // Only the first counted launch starts the wait. Doing so at every launch would keep pushing
    // the date away.
    if (++m_launches == 1) {
        postpone(m_configuration.days);
    }
    // Saved before asking, so the launch counts even if the game ends with the sheet unanswered.
    save();
    if (areConditionsMet()) {
        soon([this] { ask(); });
    }
}

bool SandboxRatingPrompt::didRateThisVersion() const
{
    // A new version no longer matches the stored one, so a rating holds the prompt back only until
    // the next update.
    return m_ratedVersion == Application::version();
}

bool SandboxRatingPrompt::areConditionsMet() const
{
    const bool due = !m_declined && !didRateThisVersion() && app().now() >= m_notBefore;
    // Test mode stands in for the date and the earlier answers, not for the launches: with 5
    // required, the fourth still does not prompt.
    return m_launches >= m_configuration.launches && m_configuration.events == 0 && (due || m_testMode);
}

void SandboxRatingPrompt::showRatingsPage()
{
    record("showRatingsPage");
    Sheets::current().show({.icon = "star",
                            .title = Sheets::text("STORE_TITLE"),
                            .artwork = "SHEET_STARS",
                            .message = Sheets::text("STORE"),
                            .accept = Sheets::text("CLOSE")});
}

void SandboxRatingPrompt::ask()
{
    Sheet sheet{.icon = "heart",
                .title = m_configuration.title,
                .artwork = "SHEET_STARS",
                .message = m_configuration.message,
                .accept = m_configuration.rateLabel,
                .cancel = m_configuration.laterLabel,
                .other = m_configuration.neverLabel};
    // Nothing is postponed or saved here, so the next launch that meets the conditions tries
    // again.
    if (!isOnline() || SandboxScript::current().of(NAME) == SandboxScript::Behaviour::FAIL) {
        m_listener(Notice::NO_NETWORK);
        return;
    }
    // A sheet that ends without a choice counts as "later".
    decide(NAME, std::move(sheet),
           [this](Decision decision) { onAnswer(decision.value_or(Sheet::Choice::CANCEL)); });
    m_listener(Notice::SHOWN);
}

void SandboxRatingPrompt::onAnswer(Sheet::Choice choice)
{
    Notice notice = Notice::LATER;
    if (choice == Sheet::Choice::ACCEPT) {
        notice = Notice::RATED;
        m_ratedVersion = Application::version();
    } else if (choice == Sheet::Choice::OTHER) {
        notice = Notice::NEVER;
        m_declined = true;
    } else {
        // The wait runs from this answer, and the launch count is not reset, so after it one more
        // launch is enough.
        postpone(m_configuration.daysUntilReminder);
    }
    save();
    m_listener(notice);
}

void SandboxRatingPrompt::postpone(int days)
{
    m_notBefore = app().now() + days * MILLISECONDS_A_DAY;
}

void SandboxRatingPrompt::save() const
{
    // These are the keys that create reads. Test mode is not among them and has to be set again in
    // each run.
    writeState({{"launches", m_launches},
                {"notBefore", m_notBefore},
                {"ratedVersion", m_ratedVersion},
                {"declined", m_declined}});
}

} // namespace plumwick
