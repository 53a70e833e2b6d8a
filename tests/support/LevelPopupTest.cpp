/*
 * Opens a level's popup over the title menu of a launched game and watches what it does. Events
 * from the popup are noted by type, while marks and texts are read from the stage. Closing runs
 * the stored m_close and then drops the noted events and sounds, so each popup starts with none
 * from the last.
 */
#include "support/LevelPopupTest.h"

#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "framework/display/CLayerManager.h"
#include "runtime/display/TextField.h"

namespace plumwick {
namespace {

void collectFaultyTexts(DisplayObject& object, std::vector<std::string>& texts)
{
    // Nothing inside a hidden object is looked at either.
    if (!object.isShown()) {
        return;
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        // An underscore or an opening bracket is taken as the sign of a dictionary key left in the
        // text.
        if (!field->fits() || field->text().find_first_of("_[") != std::string::npos) {
            texts.push_back(field->text());
        }
    } else if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            collectFaultyTexts(*child, texts);
        }
    }
}

} // namespace

void LevelPopupTest::SetUp()
{
    GameTest::SetUp();
    launch();
}

void LevelPopupTest::TearDown()
{
    // The popup is hidden in a turn of the application, so this must come before the base class
    // stops the game.
    close();
    GameTest::TearDown();
}

CCtrlMyData& LevelPopupTest::player()
{
    return CCtrlMyData::getInstance();
}

const CLevelDescClient& LevelPopupTest::level(int story)
{
    return *CCtrlMapData::getInstance().getLevelByIdStory(story);
}

void LevelPopupTest::grant(std::string_view type, std::string_view key)
{
    turn([&] { player().addResource(CGameResource::of(type, key)); });
}

void LevelPopupTest::setCash(int amount)
{
    const auto cash = [](int quantity) {
        return CGameResource::of(Constants::TYPE_CURRENCY, Constants::TYPE_HARDCURRENCY, quantity);
    };
    turn([&] {
        // Spends the whole balance first: with 50 in hand and 20 wanted, 50 go and 20 come.
        player().spend({cash(player().hardCurrency())});
        player().addResource(cash(amount));
    });
}

void LevelPopupTest::close()
{
    if (m_close) {
        // The exchange empties m_close before the call, so a second close() hides nothing again.
        turn([this] { std::exchange(m_close, {})(); });
    }
    events.clear();
    // Called only to remove the sounds gathered so far, including those of the closing.
    sent("sound");
}

int LevelPopupTest::frameOf(const std::string& path) const
{
    const auto* clip = dynamic_cast<const Clip*>(find(path));
    // Zero stands for a path that shows nothing or no clip, which markOf() treats as no mark.
    return clip != nullptr ? clip->frame() : 0;
}

std::string LevelPopupTest::markOf(const std::string& line) const
{
    const auto markIfDrawn = [&](const std::string& kind) {
        // Frame 1 counts as undrawn: a check mark on frame 5 beside a fail mark on frame 1 gives
        // "check". If both were drawn, the result would be "checkfail".
        return frameOf(line + "/" + kind + "mark") > 1 ? kind : "";
    };
    return markIfDrawn("check") + markIfDrawn("fail");
}

std::vector<std::string> LevelPopupTest::faultyTexts()
{
    std::vector<std::string> texts;
    collectFaultyTexts(*CLayerManager::getInstance().getLayer(Constants::LAYER_POPUP), texts);
    return texts;
}

void LevelPopupTest::record(EventDispatcher& popup, std::string_view finishedEvent)
{
    // The finishing event differs from popup to popup, so the caller passes it in; the others are
    // the same for each.
    for (const std::string_view type :
         {finishedEvent, EventGame::CLOSE, EventGame::PLAY_GAME, EventGame::REPLAY_GAME,
          EventClient::ACTIVE_BOOSTER_ENDGAME, EventClient::ACTIVE_BOOSTER_ENDGAME_FREE}) {
        popup.listen(type, this, [this](const Event& event) { events.push_back(event.type); });
    }
}

} // namespace plumwick
