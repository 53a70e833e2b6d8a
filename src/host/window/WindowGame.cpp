/*
 * Runs the application in a window: each round waits for SDL's events and passes them on, runs due
 * calls, then a frame if one is due, and paints if needed. The wait lasts until the nearest timer,
 * frame or network poll, unless an event ends it sooner. Closing the window only records an exit
 * status, which ends the loop when the round is over.
 */
#include "host/window/WindowGame.h"

#include "host/window/KeyCodes.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Loader.h"
#include "runtime/time/Timers.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

constexpr double FRAME_MS = 1000.0 / Stage::FRAMES_PER_SECOND;
constexpr double LONGEST_SLEEP_MS = 1000;
constexpr double NETWORK_POLL_MS = 10;

} // namespace

// The clock, audio and system are declared before the application, so they are built when it
// receives them and outlive it.
WindowGame::WindowGame(const Options& options)
    : m_screen(options.screenSize, Screen::Kind::WINDOW, options.renderer),
      m_hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      m_application(options, m_equipment.with(m_clock, m_audio, m_system))
{}

int WindowGame::run()
{
    Stage& stage = m_application.stage();
    while (!m_application.exitStatus()) {
        waitForEvents();
        m_application.pump();
        const bool frameIsDue = m_clock.milliseconds() >= m_nextFrame;
        if (frameIsDue) {
            runDueFrame();
        }
        // While frames run, changes wait for the next one and are painted with it. With a frame
        // rate of 0 they are painted at once.
        if (stage.needsDrawing() && (frameIsDue || !framesAreRunning())) {
            m_screen.paint(stage);
        }
    }
    return m_application.finish();
}

bool WindowGame::framesAreRunning() const
{
    return m_application.stage().frameRate() > 0;
}

// Counts from when the frame was due, not from when it ran, so small delays do not add up: one due
// at 100 and run at 105 is followed by one due at 100 + FRAME_MS. Only if the clock is past that
// already does the next become due now.
void WindowGame::runDueFrame()
{
    // A late frame is not made up for: the game slows down rather than jumps.
    m_nextFrame = std::max(m_nextFrame + FRAME_MS, m_clock.milliseconds());
    m_application.frame();
}

void WindowGame::waitForEvents()
{
    const double now = m_clock.milliseconds();
    // The sleep ends for an SDL event or at its limit, so it is kept short while requests are in
    // flight, for `pump` to poll the loader.
    double until = now + (m_application.loader().hasRequestsInFlight() ? NETWORK_POLL_MS : LONGEST_SLEEP_MS);
    until = std::min(until, m_application.timers().nextDue().value_or(until));
    if (framesAreRunning()) {
        until = std::min(until, m_nextFrame);
    }
    SDL_Event event;
    // Rounded up, since 0.4 ms cut to 0 would have the loop spin until the time came. A time
    // already past gives 0, which does not wait.
    bool received =
        SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(std::max(until - now, 0.0)))) != 0;
    // Takes all that has gathered before the round goes on; after a timeout there is nothing to
    // handle.
    for (; received; received = SDL_PollEvent(&event) != 0) {
        handle(event);
    }
}

// SDL reports the first finger of a touch screen as the mouse.
void WindowGame::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return m_application.exit();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
        return m_application.setActive(false);
    case SDL_APP_DIDENTERFOREGROUND:
        return m_application.setActive(true);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleButton(event.button);
    case SDL_MOUSEMOTION:
        return handleMotion(event.motion);
    case SDL_TEXTINPUT:
        // SDL sends a key's press before its text, so the mark belongs to the key that typed this.
        if (!m_lastKeyWasShortcut) {
            m_application.input().text(event.text.text);
        }
        return;
    case SDL_KEYDOWN:
        return handleKey(event.key.keysym);
    default:
        return;
    }
}

void WindowGame::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    // Minimizing may report a lost focus as well; `setActive` ignores the repetition.
    case SDL_WINDOWEVENT_MINIMIZED:
        return m_application.setActive(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return m_application.setActive(true);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return m_application.stage().requestDrawing();
    default:
        return;
    }
}

// Ctrl+C is a shortcut, whose text is dropped, while Ctrl+Alt+E may type a character. The key
// itself is passed on either way.
void WindowGame::handleKey(const SDL_Keysym& pressed)
{
    // Some keyboards type their third characters with Ctrl and Alt.
    m_lastKeyWasShortcut = (pressed.mod & KMOD_CTRL) != 0 && (pressed.mod & KMOD_ALT) == 0;
    if (const auto key = keyEventOf(pressed)) {
        m_application.input().key(*key);
    }
}

void WindowGame::handleButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Point position = m_screen.toStage({1.0 * event.x, 1.0 * event.y});
    if (event.state == SDL_PRESSED) {
        // Without a window manager, a click is the only sign that the player is back.
        m_application.setActive(true);
        // After `setActive`, which cancels input under way and would otherwise cancel this press.
        m_application.input().down(position);
    } else {
        m_application.input().up(position);
    }
}

void WindowGame::handleMotion(const SDL_MouseMotionEvent& event)
{
    const Point position = m_screen.toStage({1.0 * event.x, 1.0 * event.y});
    m_application.input().move(position);
    SDL_Cursor* cursor =
        m_application.input().wantsHandCursor(position) ? m_hand.get() : SDL_GetDefaultCursor();
    // The mouse moves far more often than the cursor changes.
    if (cursor != SDL_GetCursor()) {
        SDL_SetCursor(cursor);
    }
}

} // namespace plumwick
