/*
 * Connects the engine's raw keyboard and pointer callbacks to overridable hooks. A key goes to
 * `onKey` first and then to the listeners for its direction. Nothing arrives until `init` has run.
 */
#include "vorna-framework/app/view/InputControls.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/ui/SKeyboardControl.h"
#include "vorna-framework/engine/ui/STouchControl.h"

namespace Vorna {

using platform::Key;

void KeyboardControl::init() { SKeyboardControl::keyFunc.add(bind(this, &KeyboardControl::onSKey)); }

bool KeyboardControl::isKeyDown(Key code) const { return SKeyboardControl::isKeyDown(code); }

void KeyboardControl::onSKey(Key code, bool isDown) {
    onKey(code, isDown);
    dispatch(isDown ? KeyEventType::KeyDown : KeyEventType::KeyUp, code);
}

void KeyboardControl::onKey(Key code, bool isDown) {
    // Acts on release, so holding Escape down does not step back repeatedly.
    if (code == Key::Escape && !isDown) escDown();
}

bool KeyboardControl::escDown() {
    GameC::widget->doBack();
    return false;
}

void TouchControl::init() {
    // The hooks are virtual, so these base member pointers still reach a subclass's overrides.
    STouchControl::setMouseFunc(bind(this, &TouchControl::onMouse));
    STouchControl::setTouchFunc(bind(this, &TouchControl::onTouch));
    STouchControl::setMouseWheelFunc(bind(this, &TouchControl::onMouseWheel));
    STouchControl::touchOneFunc.add(bind(this, &TouchControl::onTouchOne));
}

}  // namespace Vorna
