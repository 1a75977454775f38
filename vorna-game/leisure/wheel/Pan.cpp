/*
 * Places the slots of a prize disc and turns it to a chosen one. Both steps use bearingOf, so the
 * slot drawn at an angle is the one that stops at the pointer.
 */
#include "vorna-game/leisure/wheel/Pan.h"

#include <numbers>

#include "vorna-game/app/Screen.h"
#include "vorna-platform/engine/Random.h"

namespace Vorna {
namespace {

constexpr float FullTurn = 360;
constexpr float SlotRadius = 150;
constexpr float SpinSeconds = 3;

}  // namespace

float Pan::bearingOf(int slot) const {
    // The half centres a slot in its sector: with eight slots, slot 0 lies at 22.5 degrees.
    return (static_cast<float>(slot) + 0.5f) * FullTurn / static_cast<float>(numitem);
}

void Pan::layOut(const ui::Component& items) const {
    for (int i = 0; i < items.numChildren(); ++i) {
        const float radians = bearingOf(i) * std::numbers::pi_v<float> / 180;
        const Ref<ui::Widget> slot = items.getChildAt(i);
        // Y grows downwards, hence the minus.
        slot->setXY(SlotRadius * std::sin(radians), -SlotRadius * std::cos(radians));
        slot->setRotation(bearingOf(i));
    }
}

void Pan::spin(ui::Component& pan, int slot, Action onStop) const {
    const int turns = 2 + platform::Random::range(0, 2);
    // Drops the whole turns of earlier spins, which would otherwise shorten this one or reverse
    // it.
    pan.setRotation(std::fmod(pan.rotation(), FullTurn));
    // Slot 2 of eight lies at 112.5; two turns end at 607.5, and their sum is 720, the top.
    const Ref<ui::Tween> turning = pan.tweenRotate(FullTurn * static_cast<float>(turns) - bearingOf(slot), SpinSeconds);
    turning->onComplete(std::move(onStop));
}

}  // namespace Vorna
