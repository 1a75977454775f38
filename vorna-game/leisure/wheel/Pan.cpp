#include "vorna-game/leisure/wheel/Pan.h"

#include <numbers>

#include "vorna-game/app/Screen.h"
#include "vorna-platform/engine/Random.h"

namespace Vorna {
namespace {

constexpr float FullTurn = 360;
constexpr float SlotRadius = 150;
constexpr float SpinSeconds = 3;

/// Turns every slot back by as much as the disc has turned, so its icon and words read upright.
void standUpright(const ui::Component& items, float discRotation) {
    for (int i = 0; i < items.numChildren(); ++i) items.getChildAt(i)->setRotation(-discRotation);
}

}  // namespace

float Pan::bearingOf(int slot) const {
    return (static_cast<float>(slot) + 0.5f) * FullTurn / static_cast<float>(numitem);
}

void Pan::layOut(const ui::Component& items, float discRotation) const {
    for (int i = 0; i < items.numChildren(); ++i) {
        const float radians = bearingOf(i) * std::numbers::pi_v<float> / 180;
        const Ref<ui::Widget> slot = items.getChildAt(i);
        slot->setXY(SlotRadius * std::sin(radians), -SlotRadius * std::cos(radians));
        slot->setRotation(bearingOf(i));
    }
    if (hanging) standUpright(items, discRotation);
}

void Pan::spin(ui::Component& pan, const ui::Component& items, int slot, Action onStop) const {
    const int turns = 2 + platform::Random::range(0, 2);
    pan.setRotation(std::fmod(pan.rotation(), FullTurn));
    const Ref<ui::Tween> turning = pan.tweenRotate(FullTurn * static_cast<float>(turns) - bearingOf(slot), SpinSeconds);
    turning->onComplete(std::move(onStop));
    if (!hanging) return;
    standUpright(items, pan.rotation());
    turning->onUpdate(guarded(&items, [&items](const ui::Tween& tween) { standUpright(items, tween.value()); }));
}

}  // namespace Vorna
