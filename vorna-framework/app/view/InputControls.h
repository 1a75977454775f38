#pragma once

#include "vorna-framework/app/flow/SEventRegister.h"
#include "vorna-platform/engine/Input.h"

namespace Vorna {

struct KeyEventType {
    static constexpr int KeyDown = 1;
    static constexpr int KeyUp = 2;
};

/// Passes keys on to listeners by `KeyEventType`, and makes Escape the back key.
class KeyboardControl : public Object, public SBaseEventRegister<platform::Key> {
public:
    void init();
    bool isKeyDown(platform::Key code) const;

protected:
    virtual void onKey(platform::Key code, bool isDown);
    virtual bool escDown();

private:
    void onSKey(platform::Key code, bool isDown);
};

/// Hooks for raw pointer input. The game reads its touches through the screens, so these stay empty.
class TouchControl : public Object {
public:
    virtual void init();
    virtual void initCameraConfig() {}

protected:
    virtual void onMouse(bool /*isDown*/) {}
    virtual void onMouseWheel(float /*wheel*/) {}
    virtual void onTouch(const platform::Touch& /*touch*/, bool /*isDown*/) {}
    virtual void onTouchOne(bool /*isDown*/) {}
};

}  // namespace Vorna
