#pragma once

#include "host/Equipment.h"
#include "host/os/DesktopSystem.h"
#include "host/os/RealClock.h"
#include "host/sdl/Screen.h"
#include "host/sdl/SdlAudio.h"
#include "runtime/Application.h"

namespace plumwick {

// An application in a real window, on the real clock. It sleeps whenever there is nothing to do.
class WindowGame {
public:
    explicit WindowGame(const Options& options);

    Application& application() { return m_application; }
    void setIcon(const Image& icon) { m_screen.setIcon(icon); }

    // Until the window is closed or the game exits. Gives the exit status.
    int run();

private:
    void waitForEvents();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_Keysym& pressed);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleMotion(const SDL_MouseMotionEvent& event);
    void runDueFrame();
    bool framesAreRunning() const;

    Screen m_screen;
    SdlPointer<SDL_Cursor, SDL_FreeCursor> m_hand;
    Equipment m_equipment;
    RealClock m_clock;
    DesktopSystem m_system;
    SdlAudio m_audio;
    Application m_application;
    double m_nextFrame = 0;
    // The system may follow a shortcut such as Ctrl+Shift+1 with its character, which nobody meant to type.
    bool m_lastKeyWasShortcut = false;
};

} // namespace plumwick
