#pragma once

#include "client/config/Constants.h"
#include "client/data/CLevelDescClient.h"
#include "client/event/EventClient.h"
#include "framework/events/EventGame.h"
#include "runtime/display/Clip.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace plumwick {

class CCtrlMyData;

// A test of one of a level's popups, opened over the title menu. The test stands in for the popup's owner.
class LevelPopupTest : public GameTest {
protected:
    // Story numbers of a level with each kind of objective.
    static constexpr int PLAIN_LEVEL = 1;
    static constexpr int WALL_LEVEL = 31;
    static constexpr int BOMB_LEVEL = 46;
    static constexpr const char* CLICK = "gui_click_1";

    void SetUp() override;
    void TearDown() override;

    static CCtrlMyData& player();
    static const CLevelDescClient& level(int story);
    void grant(std::string_view type, std::string_view key);
    void setCash(int amount);

    // Shows a new popup in place of the last. What it sends is noted in `events`, and it is left open when
    // it asks to be hidden, so that a test sees what a second tap does.
    template <class Popup>
    Popup& open(const CLevelDescClient& description, int framesToPass = ENTRANCE_FRAMES)
    {
        close();
        const auto popup = makeRef<Popup>();
        m_close = [popup] {
            popup->hide();
            popup->dispose();
        };
        turn([&] {
            popup->init(description);
            record(*popup, popup->finishedEvent());
            popup->show();
        });
        frames(framesToPass);
        return *popup;
    }
    // Hides and disposes it, and forgets its events and sounds.
    void close();

    int frameOf(const std::string& path) const;
    // The mark that an objective line shows: "check", "fail" or "".
    std::string markOf(const std::string& line) const;
    // The texts on screen that overflow their fields or are still dictionary keys.
    static std::vector<std::string> faultyTexts();

    std::vector<std::string> events;

private:
    void record(EventDispatcher& popup, std::string_view finishedEvent);

    std::function<void()> m_close;
};

} // namespace plumwick
