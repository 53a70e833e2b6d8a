/*
 * Turns an SDL key into the game's key event: named keys first, then letters by symbol, then the
 * digit row by position. Other keys, the keypad's digits among them, give nothing.
 */
#include "host/window/KeyCodes.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace plumwick {
namespace {

constexpr std::array<std::pair<SDL_Keycode, int>, 16> NAMED_KEYS{{
    {SDLK_BACKSPACE, KeyEvent::BACKSPACE},
    {SDLK_TAB, KeyEvent::TAB},
    {SDLK_RETURN, KeyEvent::ENTER},
    {SDLK_KP_ENTER, KeyEvent::ENTER},
    {SDLK_ESCAPE, KeyEvent::ESCAPE},
    {SDLK_SPACE, KeyEvent::SPACE},
    {SDLK_PAGEUP, KeyEvent::PAGE_UP},
    {SDLK_PAGEDOWN, KeyEvent::PAGE_DOWN},
    {SDLK_END, KeyEvent::END},
    {SDLK_HOME, KeyEvent::HOME},
    {SDLK_LEFT, KeyEvent::LEFT},
    {SDLK_UP, KeyEvent::UP},
    {SDLK_RIGHT, KeyEvent::RIGHT},
    {SDLK_DOWN, KeyEvent::DOWN_ARROW},
    {SDLK_INSERT, KeyEvent::INSERT},
    {SDLK_DELETE, KeyEvent::DELETE},
}};

std::optional<int> codeOf(const SDL_Keysym& key)
{
    for (const auto& [symbol, code] : NAMED_KEYS) {
        if (key.sym == symbol) {
            return code;
        }
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        // SDL's letter symbols are lower case with or without Shift, and the codes are capitals:
        // `SDLK_c` gives 'A' + 2, which is 'C'.
        return 'A' + (key.sym - SDLK_a);
    }
    // By position: on some layouts the digits are the shifted characters of their keys.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) {
        // SDL numbers the 0 key after the 9: the 1 key gives (0 + 1) % 10 = 1, the 0 key (9 + 1) %
        // 10 = 0.
        return '0' + (key.scancode - SDL_SCANCODE_1 + 1) % 10;
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyEvent> keyEventOf(const SDL_Keysym& key)
{
    const auto code = codeOf(key);
    if (!code) {
        return std::nullopt;
    }
    // The left and the right key count alike.
    return KeyEvent(*code, (key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_SHIFT) != 0);
}

} // namespace plumwick
