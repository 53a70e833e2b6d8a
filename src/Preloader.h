#pragma once

#include "runtime/display/Container.h"

namespace plumwick {

class Main;

// The first code that runs. It shows the intro screen from the application's own movie, creates `Main` on
// the first frame, and takes the intro screen away when loading is over.
class Preloader : public Container {
public:
    // Starts the game in the running application. Throws std::runtime_error when the fonts or the
    // application's own movie cannot be read.
    static void start();

    Preloader();
    ~Preloader() override;

private:
    void showSplash();
    void createMain();
    void onLoaded();

    Ref<Container> m_splash;
    Ref<Main> m_main;
};

} // namespace plumwick
