#pragma once

#include "runtime/events/Event.h"

namespace plumwick {

// A key press. It is sent on the focused text field and its ancestors, or without a focus on the stage.
class KeyEvent : public Event {
public:
    static constexpr std::string_view DOWN = "key_down";

    // Digits and letters have the code of their upper-case ASCII character.
    enum Code {
        BACKSPACE = 8,
        TAB = 9,
        ENTER = 13,
        ESCAPE = 27,
        SPACE = 32,
        PAGE_UP = 33,
        PAGE_DOWN = 34,
        END = 35,
        HOME = 36,
        LEFT = 37,
        UP = 38,
        RIGHT = 39,
        DOWN_ARROW = 40,
        INSERT = 45,
        DELETE = 46,
    };

    explicit KeyEvent(int keyCode, bool withCtrl = false, bool withShift = false)
        : Event(DOWN), code(keyCode), ctrl(withCtrl), shift(withShift)
    {}

    int code;
    bool ctrl;
    bool shift;
};

} // namespace plumwick
