/*
 * Joins the social network interface that the game calls to the sandbox's way of deciding
 * requests. What lasts is m_granted and m_score; being logged in is not stored by itself but
 * follows from m_granted. The public requests record the call and then answer through the listener
 * or a `done`, with answer() and requestPermission() holding the rules they share.
 */
#pragma once

#include "runtime/services/SocialNetwork.h"
#include "runtime/services/StateValues.h"
#include "runtime/services/sandbox/SandboxService.h"

#include <optional>

namespace plumwick {

// A social network of the player and some friends, who can all be invited. The log-in, its
// permissions and the player's score last from run to run.
class SandboxSocialNetwork : public SocialNetwork, public SandboxService {
public:
    static constexpr std::string_view NAME = "social";

    SandboxSocialNetwork() : SandboxService(NAME) {}

    std::string version() const override { return std::string(VERSION); }
    void start(std::string_view appId, std::string_view urlSuffix) override;
    void setListener(Callback<const Notice&> listener) override { m_listener = std::move(listener); }

    bool isLoggedIn() const override { return !m_granted.empty(); }
    void logIn(std::string_view permissions) override;
    void logOut() override;

    // False for everything while logged out, because the set is then empty.
    bool isGranted(std::string_view permission) const override { return m_granted.contains(permission); }
    void requestReadPermission(std::string_view permission) override;
    void requestPublishPermission(std::string_view permission) override;

    void requestGraph(std::string_view path, Method method, const Json& parameters, Answered done) override;
    void postHighScore(int score, Answered done) override;
    bool isGraphDialogAvailable() const override;
    bool isOwnPicture(std::string_view address) const override;

    void showInvitation(const Invitation& invitation, Answered done) override;
    void showPage(std::string_view id) override;

private:
    void grant(std::string_view permissions);
    void requestPermission(std::string_view permission, std::string_view message, Notice::Kind updated,
                           Notice::Kind failed);
    // Only computes the reply and changes nothing; the callers store the score and deliver the
    // answer.
    Answer answer(std::string_view path, Method method) const;
    Json scores() const;
    void save() const;

    Callback<const Notice&> m_listener;
    std::string m_appId;
    // Empty while nobody is logged in.
    NameSet m_granted;
    // Zero means no score yet and keeps the player out of the table. It outlasts a log-out.
    std::int64_t m_score = 0;
};

} // namespace plumwick
