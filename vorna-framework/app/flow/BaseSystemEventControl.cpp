/*
 * Keeps one stage's listeners by event type and delivers event records to them, either alone or
 * followed by a closing step.
 */
#include "vorna-framework/app/flow/BaseSystemEventControl.h"

#include "vorna-framework/app/flow/BaseSystemEvt.h"

namespace Vorna {

void BaseSystemEventControl::dispose() {
    _register.removeAllListener();
    Object::dispose();
}

int BaseSystemEventControl::addListener(int type, SysEventHandler listener) {
    return _register.addListener(type, std::move(listener));
}

void BaseSystemEventControl::removeListener(int type, int index) { _register.removeListener(type, index); }

void BaseSystemEventControl::runListeners(int key, BaseSystemEvt& evt) { _register.dispatch(key, evt); }

void BaseSystemEventControl::dispatchEvt(int key, BaseSystemEvt& evt, Action over) {
    // Takes any earlier `asyncFinishCall` off the record before the listeners run, so one found
    // afterwards was set by a listener of this stage.
    const auto endStage = [&evt, pending = std::exchange(evt.asyncFinishCall, nullptr), over = std::move(over)] {
        evt.asyncFinishCall = pending;
        if (over) return over();
        pending();
        evt.dispose();
    };

    _register.dispatch(key, evt);

    if (!evt.asyncFinishCall) return endStage();
    // The listener's own call runs first, and only then does the stage end.
    evt.asyncFinishCall = [released = evt.asyncFinishCall, endStage] {
        released();
        endStage();
    };
}

}  // namespace Vorna
