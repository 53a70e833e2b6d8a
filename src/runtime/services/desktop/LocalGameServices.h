/*
 * Declares game services that answer from local state and leave two decisions to a subclass: who
 * stands on the leaderboard and whether a sign-in succeeds. Sorting, sheets, notices and saving
 * stay private, so an override changes the content without touching the flow.
 */
#pragma once

#include "runtime/services/GameServices.h"
#include "runtime/services/LocalService.h"
#include "runtime/services/StateValues.h"
#include "runtime/services/sheet/Sheet.h"

namespace plumwick {

// One leaderboard and the achievements, kept in a local file and shown on sheets. Signing in needs no account
// and shows nothing.
class LocalGameServices : public GameServices, public LocalService {
public:
    static constexpr std::string_view NAME = "games";

    LocalGameServices() : LocalService(NAME) {}

    std::string version() const override { return std::string(VERSION); }
    void start(std::vector<Achievement> catalogue, Callback<const Notice&> listener) override;
    bool isAvailable() const override { return true; }

    void signIn() override;
    bool isSignedIn() const override { return m_signedIn; }
    Player player() const override { return {.id = "local", .name = "Player"}; }

    void submitScore(std::string_view leaderboard, int score) override;
    void unlock(std::string_view achievement) override;
    void loadAchievements() override;
    void showAllLeaderboards() override;
    void showLeaderboard(std::string_view leaderboard, TimeScope scope) override;

protected:
    struct Standing {
        std::string name;
        // Stays null in the player's own row.
        std::shared_ptr<const Picture> picture;
        std::int64_t score = 0;
        bool isPlayer = false;
    };

    // Everybody who has a score, in any order.
    virtual std::vector<Standing> standings() const;
    // Asked once for each signIn, in its deferred step, and the answer becomes isSignedIn().
    virtual bool acceptsSignIn() const { return true; }

private:
    enum class Page { LEADERBOARD, ACHIEVEMENTS };

    // The catalogue with its unlocked flags brought up to date.
    std::vector<Achievement> achievements() const;
    Sheet leaderboardSheet() const;
    Sheet achievementsSheet() const;
    void openView();
    void showPage(Page page);
    // Takes the notice by value so that it can be moved into the deferred call.
    void notify(Notice notice) const;
    void save() const;

    std::vector<Achievement> m_catalogue;
    Callback<const Notice&> m_listener;
    // Not saved, so a new run starts signed out.
    bool m_signedIn = false;
    // Only ever raised after start, and 0 until there is a score.
    std::int64_t m_bestScore = 0;
    NameSet m_unlocked;
};

} // namespace plumwick
