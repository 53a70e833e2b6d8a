/*
 * Keeps one current loading screen in state shared by all the static functions. `show` builds a
 * screen by type and makes it current; `hide` and `hidePopupLoading` first take it out of that
 * place and then let it leave in its own time, so a new screen can be shown meanwhile. A
 * transition can be built ahead with `prepareTransition`, and the next `show` of that type uses it
 * up.
 */
#include "client/display/CLoading.h"

#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CTipsManager.h"
#include "client/display/popup/CPopupView.h"
#include "client/tools/CToolsClient.h"
#include "framework/display/CLayerManager.h"
#include "framework/display/fx/CFXAlpha.h"
#include "framework/resources/CResourceManager.h"
#include "framework/text/CTextFormatManager.h"
#include "framework/tools/CTools.h"
#include "runtime/display/Clip.h"
#include "runtime/display/ScreenPreparation.h"
#include "runtime/display/TextField.h"

#include <map>

namespace plumwick {
namespace {

constexpr double FADE_SECONDS = 0.5;

struct Screens : Owner {
    Ref<Clip> current;
    CLoading::Type type = CLoading::LOADING_TYPE_INTRO;
    // Owns each running fade under the screen it fades. Several can run at once, as a new screen
    // may be shown and hidden before an earlier one has gone.
    std::map<const Clip*, Owned<CFXAlpha>> fades;
    // The next transition, readied before it is shown.
    Ref<Clip> nextTransition;
    // Held as long as the readied transition waits, and dropped when that transition is taken.
    Owned<ScreenPreparation> preparation;
};

Screens& screens()
{
    return single<Screens>();
}

// Does nothing when the screen has no such field, so a clip may offer fewer lines than a tip has.
void writeTipLine(Clip& screen, std::string_view fieldName, const std::string& key, int size)
{
    if (auto* field = screen.find<TextField>(fieldName)) {
        CTextFormatManager::applyFontToTextField(*field, Constants::FONT_1, size);
        CToolsClient::setText(*field, key);
    }
}

Ref<Clip> makeTransitionScreen()
{
    Ref<Clip> screen = CResourceManager::createClip("LOADING_LEVEL");
    Clip& pictures = screen->clip("screens");
    pictures.stopAt(CTools::randomInt(1, pictures.frameCount() + 1));
    return screen;
}

// With the tip of the level being entered.
Ref<Clip> makeTransition()
{
    // Taking the readied screen empties its place, so each one is shown once and
    // `prepareTransition` can build another. Without one, the screen is built now.
    Ref<Clip> screen = std::exchange(screens().nextTransition, nullptr);
    screens().preparation = nullptr;
    if (!screen) {
        screen = makeTransitionScreen();
    }
    // The tip follows the player's current level, which must therefore be set before `show` is
    // called.
    const int story = CCtrlMapData::getInstance().getIdStory(CCtrlMyData::getInstance().getCurrentLevelId());
    if (const CTipsData* tip = CTipsManager::getInstance().getTips(story)) {
        writeTipLine(*screen, "txt_1", tip->text1, tip->sizeText1);
        writeTipLine(*screen, "txt_2", tip->text2, tip->sizeText2);
        auto* illustrations = screen->find<Clip>("tips_img_cont");
        if (const auto frame = tip->pictureFrame(); frame && illustrations != nullptr) {
            illustrations->stopAt(*frame);
        }
    }
    return screen;
}

Ref<Clip> makeScreen(CLoading::Type type)
{
    if (type == CLoading::LOADING_TYPE_TRANSITION) {
        return makeTransition();
    }
    if (type == CLoading::LOADING_TYPE_INTRO) {
        return CResourceManager::createClip("LOADING_GAME");
    }
    Ref<Clip> popup = CResourceManager::createClip("POPUP_WAITING");
    popup->setName("POPUP_WAITING");
    return popup;
}

} // namespace

void CLoading::show(Type type, Container* container)
{
    // Only the current screen is removed here. One that is already fading stays until its own fade
    // ends.
    if (const Ref<Clip> earlier = std::exchange(screens().current, nullptr)) {
        earlier->removeFromParent();
    }
    const Ref<Clip> screen = makeScreen(type);
    // Index 0 puts the screen behind whatever its parent already holds. An intro without a
    // container goes to the loading layer like the others, and a container given with another type
    // is ignored.
    if (type == LOADING_TYPE_INTRO && container != nullptr) {
        container->addChildAt(screen, 0);
    } else {
        CLayerManager::getInstance().addChildAt(screen, Constants::LAYER_LOADING, 0);
    }
    screen->play();
    screens().current = screen;
    screens().type = type;
}

void CLoading::prepareTransition()
{
    Screens& all = screens();
    // While one transition waits, further calls change nothing, so its picture stays the one drawn
    // at the first call.
    if (!all.nextTransition) {
        all.nextTransition = makeTransitionScreen();
        all.preparation = CLayerManager::getInstance().prepare(
            {{all.nextTransition, Constants::LAYER_LOADING}}, Callback<>{&all, [] {}});
    }
}

void CLoading::hide()
{
    // The place is emptied before the fade starts, so `isLoading` is false at once and a second
    // `hide` finds nothing to fade.
    const Ref<Clip> screen = std::exchange(screens().current, nullptr);
    if (!screen) {
        return;
    }
    // Runs when alpha has gone from 1 to 0 in half a second: the screen leaves its parent, and its
    // entry goes, so that the map does not grow.
    const auto remove = [faded = screen.get()] {
        faded->removeFromParent();
        screens().fades.erase(faded);
    };
    screens().fades[screen.get()] =
        makeOwned<CFXAlpha>(screen, CFXAlphaObject{1, 0}, FADE_SECONDS, Callback<>{screen.get(), remove});
}

void CLoading::hidePopupLoading()
{
    const Ref<Clip> screen = std::exchange(screens().current, nullptr);
    // `type` keeps its value after a screen is gone, so the screen itself has to be checked as
    // well.
    if (screen && screens().type == LOADING_WAIT_PAYMENT) {
        // The listener is added before the jump to the last frame, so that an `END_POPUP` sent
        // from there is not missed.
        screen->listenOnce(CPopupView::END_POPUP, screen.get(), &Clip::removeFromParent);
        screen->playFrom(screen->frameCount());
    }
}

void CLoading::changeValue(double ratio)
{
    const Ref<Clip>& screen = screens().current;
    if (!screen || screens().type != LOADING_TYPE_INTRO ||
        screen->findChild("loadbar.loadbar_anim") == nullptr) {
        return;
    }
    if (DisplayObject* mask = screen->findChild("loadbar.loadbar_mask")) {
        // Only the mask is scaled, and the bar's picture keeps its size: a ratio of 0.25 gives the
        // mask a quarter of its full width.
        mask->setScaleX(ratio);
    }
}

bool CLoading::isLoading()
{
    return screens().current != nullptr;
}

} // namespace plumwick
