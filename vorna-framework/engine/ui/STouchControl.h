#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/Input.h"

namespace VornaEngine {

/// Follows the mouse on a desktop and the touches on a phone. Presses are dropped while input is off; releases never
/// are.
struct STouchControl {
    using TouchFunc = Callback<void(const platform::Touch&, bool isDown)>;

    /// The mouse button or the first finger went down (true) or up.
    static inline Signal<bool> touchOneFunc;
    /// Whether a pointer lies over the built-in UI, which sets this when it exists.
    static inline Callback<bool(int pointerId)> overUI;

    static void init();
    static void setTouchFunc(TouchFunc func) { _touchFunc = std::move(func); }
    static void setMouseFunc(Callback<void(bool)> func) { _mouseFunc = std::move(func); }
    static void setMouseWheelFunc(Callback<void(float)> func) { _mouseWheelFunc = std::move(func); }

    /// Switches the screens' input along with it.
    static void setInputEnbaled(bool value);
    static bool inputEnbaled() { return _inputEnbaled; }
    /// Screen pixels, y up.
    static platform::Vec2 mousePosition() { return _mousePosition; }
    /// Kept on phones only.
    static bool isMouseDown() { return _isMouseDown; }
    static bool isTouchOnUI(int index = platform::MousePointerId) { return overUI(index); }

private:
    static void onUpdate();
    static void pollMouse();
    static void pollTouches();

    static inline bool _inputEnbaled = true;
    static inline platform::Vec2 _mousePosition;
    static inline bool _isMouseDown = false;
    static inline Callback<void(bool)> _mouseFunc;
    static inline Callback<void(float)> _mouseWheelFunc;
    static inline TouchFunc _touchFunc;
};

}  // namespace VornaEngine
