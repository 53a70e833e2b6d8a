#pragma once

#include <optional>
#include <string>

namespace plumwick {

// The device's local notifications, which it keeps and shows while the game is closed. The network state is
// `System`'s.
class Device {
public:
    // In seconds.
    static constexpr int DAY = 24 * 60 * 60;
    static constexpr int WEEK = 7 * DAY;

    struct Notification {
        int id = 0;
        // In seconds.
        int delay = 0;
        std::optional<int> period;
        std::string title;
        std::string text;
        std::string action;
    };

    virtual ~Device() = default;

    virtual void start() = 0;
    // Replaces a pending notification of the same id.
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAllNotifications() = 0;
};

} // namespace plumwick
