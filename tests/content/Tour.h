#pragma once

#include "Proofreader.h"
#include "client/controller/popup/PopupSlot.h"
#include "runtime/core/ClassWide.h"
#include "support/BoardPlayer.h"
#include "support/GameTest.h"

namespace plumwick {
class CLevelDescClient;
}

namespace plumwick::content {

// A walk through the whole game in one language, with a proofreader. This is the walker; TourTest.cpp has the
// route.
class Tour : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    Tour();

    // Has the screen read, and writes it as a numbered screenshot.
    void look(const std::string& name);
    void lookAt(const std::string& path, const std::string& name);
    // Looks at the sheet that is coming, page by page, and answers it with this button.
    void lookAtSheet(const std::string& name, const std::string& button = "sheet_accept");
    // Looks at each line and popup of the tutorial that is playing, and taps through it.
    void lookThroughTutorial(const std::string& name);

    // For a popup that no short way leads to.
    template <class Popup, class... Args>
    void lookAtPopup(const std::string& name, const Args&... arguments)
    {
        const auto slot = makeOwned<PopupSlot<Popup>>();
        turn([&] { slot->open({}, arguments...); });
        frames(ENTRANCE_FRAMES);
        look(name);
        turn([&] { slot->dismiss(); });
    }

    // The title menu of a new installation whose player has won so many levels. No tutorial comes by itself.
    void installAfterWinning(int levels);
    // Makes this element of the tutorial file the only tutorial, and always due.
    void useOnlyTutorial(XmlNode tutorial);
    void playTutorial(const std::string& id);

    static const CLevelDescClient& level(int story);
    void openLevelPopup(int story);
    // From the level's popup to its objective card.
    void startLevel();
    // Taps tiles until the play has ended as the switches of the console say.
    void endPlay(int story, std::initializer_list<ClassWide<bool>*> switches);
    void leaveLevel();

    // The name of the last screen looked at.
    const std::string& lastLook() const { return m_lastLook; }

    Proofreader reader;
    BoardPlayer board{game};

private:
    int m_looks = 0;
    std::string m_lastLook = "the start";
};

} // namespace plumwick::content
