#pragma once

#include "runtime/graphics/Geometry.h"

#include <memory>
#include <string_view>

namespace plumwick {

class Application;
class DisplayObject;
class KeyEvent;

// Turns the host's pointer and keyboard into events on the stage, one turn each. Positions are screen pixels.
class Input {
public:
    explicit Input(Application& application) : m_application(application) {}

    void down(Point position);
    // With no touch in progress this is a hovering mouse, which only lights buttons up.
    void move(Point position);
    void up(Point position);
    // Ends a touch without a tap.
    void cancel();

    void key(const KeyEvent& event);
    void text(std::string_view typed);

    bool wantsHandCursor(Point position) const;

private:
    void highlight(DisplayObject* object);

    Application& m_application;
    std::weak_ptr<DisplayObject> m_pressed;
    std::weak_ptr<DisplayObject> m_highlighted;
    bool m_touching = false;
};

} // namespace plumwick
