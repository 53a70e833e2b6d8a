/*
 * Carries the start-up from the first call to the finished loading screen. `start` registers fonts
 * and movie, puts a `Preloader` on the stage and shows the splash; the next frame event creates
 * `Main`, whose `LOADED` ends in `onLoaded`.
 */
#include "Preloader.h"

#include "Fonts.h"
#include "Main.h"
#include "ScreenFit.h"
#include "client/display/CLoading.h"
#include "framework/events/EventGame.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/Application.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/movie/ClassDomain.h"
#include "runtime/movie/Movie.h"

namespace plumwick {
namespace {

constexpr std::string_view OWN_MOVIE = "resource/master/resource/graph/APPLICATION.movie";

} // namespace

void Preloader::start()
{
    Fonts::registerAll();
    app().domain().add(Movie::parse(app().packedFiles().read(OWN_MOVIE), OWN_MOVIE));
    const auto entry = makeRef<Preloader>();
    app().stage().addChild(entry);
    entry->showSplash();
}

Preloader::Preloader()
{
    // Waiting for a frame lets `start` finish `showSplash` before `Main` begins to load.
    app().stage().listenOnce(Stage::ENTER_FRAME, this, &Preloader::createMain);
}

Preloader::~Preloader() = default;

void Preloader::showSplash()
{
    Stage& stage = app().stage();
    // On a screen of 1350 by 2000 the scale is 2 and the design 1800 high, so both containers move
    // down by 100.
    const ScreenFit fit(stage.screenSize());
    m_splash = makeRef<Container>();
    m_splash->setName("splashscreen");
    for (const Ref<Container>& each :
         {Ref<Container>(CResourceManager::createClip("FILL_ZONES")), m_splash}) {
        each->setScale(fit.scale);
        each->setY(fit.offset.y);
        stage.addChild(each);
    }
    CLoading::show(CLoading::LOADING_TYPE_INTRO, m_splash.get());
    CLoading::changeValue(0);
}

void Preloader::createMain()
{
    m_main = makeRef<Main>();
    // Attached before `addChild`, which sets off `Main::setUp`, so that an early `LOADED` is not
    // missed.
    m_main->listenOnce(EventGame::LOADED, this, &Preloader::onLoaded);
    addChild(m_main);
}

void Preloader::onLoaded()
{
    std::exchange(m_splash, nullptr)->removeFromParent();
    m_main->addView();
}

} // namespace plumwick
