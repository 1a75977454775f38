/*
 * Lights the factory marks on a health bar, times the removal of floating numbers and picks buff
 * icons.
 */
#include "vorna-game/combat/battle/FighterHud.h"

#include <cmath>

#include "elements/feiqigongchangHPItem.h"
#include "vorna-game/app/Screen.h"
#include "vorna-system/kungfu/kungfuData.h"

namespace Vorna {

void hprightLogic::onUpdate(int /*dt*/) {
    const hpright& bar = model();
    if (!bar.feiqigongchang->visible()) return;
    // With max 100 and value 55, 45 / 100 * 5 is 2.25, so fifthsTaken is 2: marks 0 and 1 light up
    // and the rest stay grey.
    const double fifthsTaken = std::floor((bar.max() - bar.value()) / bar.max() * 5);
    for (int i = 0; i < bar.feiqigongchang->numChildren(); ++i) {
        bar.feiqigongchang->getChildAt<feiqigongchangHPItem>(i)->title->setGrayed(fifthsTaken <= i);
    }
}

void hurtLogic::MyShow(float time) {
    TimeDriver::instance.setTimeOut(bind(component(), &ui::Widget::dispose), toInt(time * 1000));
}

void bufficonLogic::setIcon(const Buff& shown) {
    buff = shown;
    const kungfuData& kungfu = *buff.kf->kf;
    model().userValue = kungfu.id();
    // A negative id leaves the previous icon in place.
    if (kungfu.id() >= 0) model().setIcon(fmt::format("ui://battle/buff{}", kungfu.type()));
}

}  // namespace Vorna
