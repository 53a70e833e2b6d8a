/*
 * Fills in a tween's duration, easing and error handler. On a failure the handler reports a line
 * naming the target, logs it and then calls the hook.
 */
#include "framework/display/fx/CTweenerBaseObject.h"

#include "framework/debug/CDebug.h"
#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/display/DisplayObject.h"

namespace plumwick {

CTweenerBaseObject::CTweenerBaseObject(std::string targetName, double duration, Easing transition,
                                       ErrorHook& hook)
{
    time = duration;
    easing = transition;
    // The hook is held by reference and read at the failure, so a callback set in it after this
    // still hears the error. It must outlive the tween.
    onError = {&app(), [targetName = std::move(targetName), &hook](const std::exception& error) {
                   const std::string line = "The tween of " + targetName + " failed: " + error.what();
                   reportProblem(line);
                   CDebug::log(line, CDebug::TRACE_ERROR);
                   CDebug::logError(error);
                   (*hook)(error);
               }};
}

std::string CTweenerBaseObject::nameOf(const Animatable& target)
{
    const auto* object = dynamic_cast<const DisplayObject*>(&target);
    if (object == nullptr) {
        return "[object]";
    }
    // The symbol wins over the instance name: a clip named "door" without a symbol gives "[object
    // door]".
    return "[object " + (object->symbol().empty() ? object->name() : object->symbol()) + "]";
}

} // namespace plumwick
