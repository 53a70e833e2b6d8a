#pragma once

namespace plumwick {

class Device;

// Tells whether there is a network, and keeps the two reminders that call the player back: one a day after
// the last start, and a weekly one.
class CDeviceServices {
public:
    static constexpr int NOTIFICATION_ID = 6000;
    static constexpr int REPEATING_NOTIFICATION_ID = 6001;

    static CDeviceServices& getInstance();

    // Replaces the reminders of the last run.
    void init();

    // `showPopup` is for what the player has asked for: without a network it shows the no-internet notice.
    bool checkNetworkAvailable(bool showPopup = false);

    void scheduleNotification();
    void scheduleRepeatingNotification();
    void cancelAllNotifications();

private:
    Device* m_service = nullptr;
};

} // namespace plumwick
