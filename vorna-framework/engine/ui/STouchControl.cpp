/*
 * Polls the platform's input on the driver's update and turns it into press and release callbacks.
 * Once init has hooked onUpdate in, the platform flags choose the mouse path, the touch path or
 * both, and both share the stored pointer position and the input switch.
 */
#include "vorna-framework/engine/ui/STouchControl.h"

#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/ui/Stage.h"

namespace VornaEngine {

using platform::Input;
using platform::TouchPhase;

void STouchControl::init() { TimeDriver::instance.setUpdate(&onUpdate); }

// The stage is told just when the value changes; setting the same value again does not reach it.
void STouchControl::setInputEnbaled(bool value) {
    if (std::exchange(_inputEnbaled, value) != value) platform::ui::Stage::setTouchable(value);
}

void STouchControl::onUpdate() {
    if (SystemControl::isPC) pollMouse();
    if (SystemControl::isPhone) pollTouches();
}

void STouchControl::pollMouse() {
    const auto report = [](bool isDown) {
        _mouseFunc(isDown);
        touchOneFunc(isDown);
    };
    _mousePosition = Input::mousePosition();
    if (Input::mousePressed() && _inputEnbaled) report(true);
    if (Input::mouseReleased()) report(false);
    if (const float wheel = Input::mouseScrollWheel(); wheel != 0 && _inputEnbaled) _mouseWheelFunc(wheel);
}

void STouchControl::pollTouches() {
    for (const platform::Touch& touch : Input::touches()) {
        const bool isFirst = &touch == &Input::touches().front();
        if (isFirst) _mousePosition = touch.position;

        const bool began = touch.phase == TouchPhase::Began && _inputEnbaled;
        // Past this line a false `began` means an end or a cancel; a press made while input is off
        // stops here.
        if (!began && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        if (isFirst) {
            _isMouseDown = began;
            touchOneFunc(began);
        }
        _touchFunc(touch, began);
    }
}

}  // namespace VornaEngine
