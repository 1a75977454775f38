/*
 * Fills the small kungfu widgets that other views place: the name banner, the icon with kind and
 * level, and a room state that picks its handler by number.
 */
#include "vorna-game/cultivation/kungfu/KungfuItems.h"

#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-game/app/Screen.h"

namespace Vorna {

// Runs t0, then the effect together with t1, and passes the action to t1. The lambda copies the
// action because the default argument is a temporary that is gone once this call returns.
void ItemKungfuNameLogic::initName(std::string_view kungfuName, const Action& action) {
    model().item->text1->setText(kungfuName);
    model().t0->play(guarded(this, [this, action] {
        Utils::playEffect("Eff", model().effext);
        model().t1->play(action);
    }));
}

void ItemKungfu_1Logic::initItem(std::string_view icon, int type, int lv) {
    model().loader1->setUrl(icon);
    model().text2->setText(GKungfuTypeConfig::getG(type)->icon);
    // Level 0 still reads "0级"; only values such as -1 leave the text blank.
    model().text1->setText(lv < 0 ? "" : fmt::format("{}级", lv));
}

void ItemRoomState1Logic::bindEvents(EventBinder& events) {
    logStep("onGetSysRegisters");
    events.on<EventSetCurkungfuData>(this, &ItemRoomState1Logic::handleSetCurkungfu);
    events.on<EventSetKungfuLvData>(this, &ItemRoomState1Logic::handleSetCurkungfuLv);
    events.on<EventUnlockKungfuData>(this, &ItemRoomState1Logic::handleUnlockKungfu);
}

void ItemRoomState1Logic::onParseFromParent() {
    // Without custom data the kind stays at its default of 1.
    if (component()->customData) itemType = StringUtils::parseInt(*component()->customData);
    switch (itemType) {
        case 1: return initItem1();
        case 2: return initItem2();
        case 3: return initItem3();
        case 4: return initItem4();
        default: return;
    }
}

}  // namespace Vorna
