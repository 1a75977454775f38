/*
 * Turns the platform's per-frame key state into press and release signals, and remembers which
 * keys are held. TimeDriver runs onUpdate, which passes each change of a polled key to onKey; that
 * updates the held set and the modifier counts first and only then decides whether keyFunc hears
 * of it.
 */
#include "vorna-framework/engine/ui/SKeyboardControl.h"

#include <bitset>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/ui/STouchControl.h"

namespace VornaEngine {
namespace {

using platform::Input;
using platform::Key;

/// Letters, digits, Escape, back quote, both Enter keys and the modifiers; then the arrows of the console's history.
std::vector<Key> polledKeys() {
    std::vector<Key> keys;
    // Relies on the Key enum running without gaps from A to RightAlt.
    for (int code = static_cast<int>(Key::A); code <= static_cast<int>(Key::RightAlt); ++code) {
        keys.push_back(static_cast<Key>(code));
    }
    keys.insert(keys.end(), {Key::Up, Key::Down});
    return keys;
}

std::bitset<static_cast<size_t>(Key::Count)> _downSet;

}  // namespace

void SKeyboardControl::init() { TimeDriver::instance.setUpdate(&onUpdate); }

bool SKeyboardControl::isKeyDown(Key code) { return _downSet.test(static_cast<size_t>(code)); }

void SKeyboardControl::onUpdate() {
    static const std::vector<Key> _keys = polledKeys();
    if (!isOpen) return;
    // Walks backwards, so that RightAlt, at the end of the range, is already counted when A is
    // reported in the same frame.
    for (auto key = _keys.rbegin(); key != _keys.rend(); ++key) {
        if (Input::keyPressed(*key)) onKey(*key, true);
        if (Input::keyReleased(*key)) onKey(*key, false);
    }
}

// Left and right share a counter: with both Shift keys held it is 2, and releasing one leaves 1,
// still down.
int* SKeyboardControl::modifierCount(Key code) {
    if (code == Key::LeftControl || code == Key::RightControl) return &_ctrlCount;
    if (code == Key::LeftShift || code == Key::RightShift) return &_shiftCount;
    if (code == Key::LeftAlt || code == Key::RightAlt) return &_altCount;
    if (code == Key::LeftCommand || code == Key::RightCommand) return &_commondCount;
    return nullptr;
}

void SKeyboardControl::onKey(Key code, bool isDown) {
    // Dropping repeats keeps the modifier counts in balance.
    if (isKeyDown(code) == isDown) return;
    _downSet.set(static_cast<size_t>(code), isDown);
    if (int* count = modifierCount(code)) *count += isDown ? 1 : -1;

    const bool muted = !STouchControl::inputEnbaled() || _keyDisableV != 0;
    if (isDown && muted && code != Key::Escape) return;
    if (keyFunc.empty()) Ctrl::warnLog("SKeyBoardControl未赋值keyFunc");
    keyFunc(code, isDown);
}

}  // namespace VornaEngine
