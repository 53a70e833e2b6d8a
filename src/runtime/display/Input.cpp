/*
 * Bubbles touch events from the object under the pointer, and sends keys and typed text to the
 * focused text field. A key goes to the stage when no field has focus, while typed text is then
 * dropped. The pressed object is held weakly until release, which makes a tap only if it lands on
 * that same object.
 */
#include "runtime/display/Input.h"

#include "runtime/Application.h"
#include "runtime/display/Button.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyEvent.h"
#include "runtime/events/TouchEvent.h"

namespace plumwick {
namespace {

bool isDisabledButton(const DisplayObject& object)
{
    const auto* button = dynamic_cast<const Button*>(&object);
    return button != nullptr && !button->enabled();
}

} // namespace

void Input::down(Point position)
{
    m_application.turn([&] {
        Stage& stage = m_application.stage();
        DisplayObject& target = stage.touchTarget(position);
        // Set before `highlight`, which reads it to choose DOWN over OVER.
        m_touching = true;
        m_pressed = target.weak_from_this();
        highlight(&target);
        if (auto* field = dynamic_cast<TextField*>(&target)) {
            stage.setFocus(field);
        }
        target.bubble(TouchEvent(TouchEvent::BEGIN, position));
    });
}

void Input::move(Point position)
{
    m_application.turn([&] {
        DisplayObject& target = m_application.stage().touchTarget(position);
        // During a touch only the object first pressed may light up: sliding from button A onto B
        // puts A back to UP and leaves B unlit, and sliding back shows A as DOWN again.
        highlight(!m_touching || m_pressed.lock().get() == &target ? &target : nullptr);
        if (m_touching) {
            target.bubble(TouchEvent(TouchEvent::MOVE, position));
        }
    });
}

void Input::up(Point position)
{
    m_application.turn([&] {
        DisplayObject& target = m_application.stage().touchTarget(position);
        // Worked out before `cancel`, which forgets the pressed object.
        const bool tapped = m_pressed.lock().get() == &target;
        cancel();
        target.bubble(TouchEvent(TouchEvent::END, position));
        // Asked after END has gone out, since its listeners may have retired or disabled the
        // target.
        if (tapped && !target.isRetired() && !isDisabledButton(target)) {
            target.bubble(TouchEvent(TouchEvent::TAP, position));
        }
    });
}

void Input::cancel()
{
    m_touching = false;
    m_pressed.reset();
    highlight(nullptr);
}

void Input::highlight(DisplayObject* object)
{
    if (const auto earlier = m_highlighted.lock(); earlier && earlier.get() != object) {
        // Only buttons are ever stored in `m_highlighted`, so the cast needs no check.
        static_cast<Button&>(*earlier).showState(Button::State::UP);
    }
    m_highlighted.reset();
    if (auto* button = dynamic_cast<Button*>(object)) {
        m_highlighted = button->weak_from_this();
        button->showState(m_touching ? Button::State::DOWN : Button::State::OVER);
    }
}

void Input::key(const KeyEvent& event)
{
    m_application.turn([&] {
        Stage& stage = m_application.stage();
        if (TextField* field = stage.focus()) {
            field->press(event);
            field->bubble(event);
        } else {
            stage.bubble(event);
        }
    });
}

void Input::text(std::string_view typed)
{
    m_application.turn([&] {
        if (TextField* field = m_application.stage().focus()) {
            field->type(typed);
        }
    });
}

bool Input::wantsHandCursor(Point position) const
{
    const DisplayObject* object = &m_application.stage().touchTarget(position);
    // The nearest hand cursor decides: if it belongs to a disabled button, ancestors are not
    // asked.
    while (object != nullptr && !object->handCursor()) {
        object = object->parent();
    }
    return object != nullptr && !isDisabledButton(*object);
}

} // namespace plumwick
