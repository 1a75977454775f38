#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/Input.h"

namespace VornaEngine {

/// Polls the keyboard once a frame and reports each key's press and release once.
struct SKeyboardControl {
    /// Takes the key and whether it went down.
    static inline Signal<platform::Key, bool> keyFunc;
    /// Polling is switched off while a form wants the keys for itself.
    static inline bool isOpen = true;

    static void init();
    /// While the count is above zero no key-down but Escape's is reported.
    static void addKeyDisable() { ++_keyDisableV; }
    static void subKeyDisable() { --_keyDisableV; }

    static bool isKeyDown(platform::Key code);
    static bool isCtrlDown() { return _ctrlCount != 0; }
    static bool isShiftDown() { return _shiftCount != 0; }
    static bool isAltDown() { return _altCount != 0; }
    static bool isCommoandDown() { return _commondCount != 0; }

private:
    static void onUpdate();
    static void onKey(platform::Key code, bool isDown);
    static int* modifierCount(platform::Key code);

    static inline int _ctrlCount = 0;
    static inline int _shiftCount = 0;
    static inline int _altCount = 0;
    static inline int _commondCount = 0;
    static inline int _keyDisableV = 0;
};

}  // namespace VornaEngine
