/*
 * Moves the game from screen to screen for the tour: installs it with a number of levels won,
 * opens, plays and leaves levels, and decides which tutorial is due. Screens are examined through
 * look(), which has them read, reports the faults and takes the screenshot. The steps that open or
 * leave a level wait for the screen they lead to, so that the next tap finds its button.
 */
#include "Tour.h"

#include "client/controller/CCtrlMapData.h"
#include "client/display/map/MapSlot.h"
#include "client/tuto/CTutoManager.h"
#include "support/Tutorials.h"

#include <fmt/format.h>

namespace plumwick::content {

Tour::Tour()
{
    options.language = GetParam();
    // Two of the languages travel on a narrow phone and on a large tablet.
    if (options.language == "fr") {
        options.screenSize = {540, 960};
    } else if (options.language == "it") {
        options.screenSize = {1536, 2048};
    }
}

void Tour::look(const std::string& name)
{
    // The seventh look, named "title", in "en" becomes "en-007-title". The zeros keep the
    // screenshots in the order of the walk when sorted by name.
    const std::string label = fmt::format("{}-{:03}-{}", GetParam(), ++m_looks, name);
    m_lastLook = label;
    for (const std::string& fault : reader.readStage()) {
        // Does not end the test, so one walk reports the faults of many screens.
        ADD_FAILURE() << label << ": " << fault;
    }
    shot(label);
}

void Tour::lookAt(const std::string& path, const std::string& name)
{
    await(path);
    look(name);
}

void Tour::lookAtSheet(const std::string& name, const std::string& button)
{
    lookAt("sheet", "sheet-" + name);
    while (shows("sheet_next")) {
        tap("sheet_next");
        look("sheet-" + name);
    }
    tap(button);
    frames();
}

void Tour::lookThroughTutorial(const std::string& name)
{
    passTutorials(*game, [&] { look(name); });
}

void Tour::installAfterWinning(int levels)
{
    // The game is stopped before its documents are removed, and starts again with an empty
    // directory.
    stop();
    std::filesystem::remove_all(documents.path());
    std::filesystem::create_directory(documents.path());
    restart();
    launchAfterWinning(levels);
    turn([] { CTutoManager::getInstance().parseTuto({}); });
}

void Tour::useOnlyTutorial(XmlNode tutorial)
{
    // Works on a copy in a document of its own, so the element handed in keeps its attributes.
    pugi::xml_document file;
    XmlNode copy = file.append_child("tutos").append_copy(tutorial);
    // append_attribute does not replace: with the old attribute still there, a search by name
    // would find that one first.
    copy.remove_attribute("tuto");
    copy.append_attribute("tuto") = true;
    turn([&] { CTutoManager::getInstance().parseTuto(file.document_element()); });
}

void Tour::playTutorial(const std::string& id)
{
    useOnlyTutorial(dataFile("tuto/tuto.xml").root().find_child_by_attribute("id", id.c_str()));
    turn([&] {
        CTutoManager::getInstance().showTutoDebug(id);
        CTutoManager::getInstance().parseTuto({});
    });
}

const CLevelDescClient& Tour::level(int story)
{
    return *CCtrlMapData::getInstance().getLevelByIdStory(story);
}

void Tour::openLevelPopup(int story)
{
    tap(fmt::format("marker_{}", MapSlot::numberOf(story)));
    await("POPUP_INTRO_EXTRO");
}

void Tour::startLevel()
{
    tap("POPUP_INTRO_EXTRO/bt_play");
    await("POPUP_OBJECTIVES");
}

void Tour::endPlay(int story, std::initializer_list<ClassWide<bool>*> switches)
{
    board.waitUntilOpen();
    // Set once the board is open and before the first tile is played, since the play may end at
    // any tile after that.
    for (ClassWide<bool>* each : switches) {
        *each = true;
    }
    for (const Cell cell : BoardPlayer::solutionOf(level(story))) {
        board.play({cell});
        if (!BoardPlayer::isRunning()) {
            return;
        }
    }
}

void Tour::leaveLevel()
{
    board.waitUntilOpen();
    tap("GAME/bt_quit");
    awaitAndTap("POPUP_QUIT/bt_quit");
    await("GRID_MAP");
}

} // namespace plumwick::content
