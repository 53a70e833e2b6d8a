#pragma once

#include "runtime/core/Callback.h"
#include "runtime/io/JsonFwd.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// The social network: log-in, permissions, its graph of people and posts, and its dialogs.
class SocialNetwork {
public:
    enum class Method { GET, POST };

    struct Notice {
        enum class Kind {
            LOGGED_IN,
            LOGGED_OUT,
            LOGIN_CANCELLED,
            LOGIN_FAILED,
            READ_PERMISSIONS_UPDATED,
            PUBLISH_PERMISSIONS_UPDATED,
            READ_PERMISSIONS_FAILED,
            PUBLISH_PERMISSIONS_FAILED,
        };

        Kind kind = Kind::LOGGED_IN;
        // Those that an update concerns, whether granted or declined.
        std::vector<std::string> permissions;
        // Of a failure.
        std::string error;
        std::string errorCategory;
        bool shouldTellUser = false;
    };

    // The one answer to a request or a dialog.
    struct Answer {
        enum class Outcome { FINISHED, CANCELLED, FAILED };

        Outcome outcome = Outcome::FAILED;
        // Set when it has finished. It comes from outside, so it may be any value.
        std::shared_ptr<const Json> reply;
        std::string error;
    };
    using Answered = Callback<const Answer&>;

    // The reply to an invitation lists the recipients that it went to under "to".
    struct Invitation {
        std::string message;
        std::string title;
        std::string data;
        std::string filters;
        // Ids separated by commas. Without any, the player chooses.
        std::string recipients;
    };

    virtual ~SocialNetwork() = default;

    virtual std::string version() const = 0;
    // A log-in left from an earlier run is reported as LOGGED_IN.
    virtual void start(std::string_view appId, std::string_view urlSuffix) = 0;
    virtual void setListener(Callback<const Notice&> listener) = 0;

    virtual bool isLoggedIn() const = 0;
    // The permissions are separated by commas.
    virtual void logIn(std::string_view permissions) = 0;
    virtual void logOut() = 0;

    virtual bool isGranted(std::string_view permission) const = 0;
    virtual void requestReadPermission(std::string_view permission) = 0;
    virtual void requestPublishPermission(std::string_view permission) = 0;

    virtual void requestGraph(std::string_view path, Method method, const Json& parameters,
                              Answered done) = 0;
    virtual void postHighScore(int score, Answered done) = 0;
    virtual bool isGraphDialogAvailable() const = 0;
    // Whether an address in a reply names a packed picture of the service's own.
    virtual bool isOwnPicture(std::string_view address) const = 0;

    virtual void showInvitation(const Invitation& invitation, Answered done) = 0;
    // The game is deactivated while the player is on the page.
    virtual void showPage(std::string_view id) = 0;
};

} // namespace plumwick
