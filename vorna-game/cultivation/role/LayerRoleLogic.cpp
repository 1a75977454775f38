/*
 * Drives the tab strip of the role screen. A tab is known by its index from 0 in the strip, and by
 * a red-dot position, FirstGate plus that index, in the events and in the unlock check. onShow
 * sets up every tab once, and later events are mapped back to a tab by tabOf.
 */
#include "vorna-game/cultivation/role/LayerRoleLogic.h"

#include "elements/roleButton1.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/cultivation/Growth.h"
#include "vorna-game/main/UIMainLogic.h"

namespace Vorna {
namespace {

// The order has to match the children of topBtns and the pages of c1, because one index is used
// for all three.
constexpr std::array Labels = {"属性", "装备", "宠物", "藏品"};
constexpr int Tabs = Labels.size();
/// The red-dot position of the first tab; those of the others follow it.
constexpr int FirstGate = 25;

}  // namespace

void LayerRoleLogic::showTab(int index) {
    const Ref<LayerRoleData> data = newData();
    data->index = index;
    show(data);
}

void LayerRoleLogic::bindEvents(EventBinder& events) {
    events.on(this, &LayerRoleLogic::handleSetRedPos);
    events.on(this, &LayerRoleLogic::handleSetRedlock);
}

void LayerRoleLogic::onShow() {
    UIMainLogic::addChildPanel(refOf(this));
    select(showData().index);
    for (int index = 0; index < Tabs; ++index) {
        const Ref<roleButton1> tab = getTopBtn(index);
        tab->title->setText(Labels.at(index));
        tab->title1->setText(Labels.at(index));
        // A click on a locked tab changes nothing here, as the check comes before select. The last
        // tab, index 3, asks for position 28.
        tab->onClick.add(guarded(this, [this, index] {
            if (Utils::checkRedPosIsUnlock(FirstGate + index)) select(index);
        }));
        setRedpos(FirstGate + index);
        setButtonLock(FirstGate + index);
    }
    model().button1->onClick.add(bind(this, &LayerRoleLogic::onButton1));
    lowerForNotch(*model().top);
}

Ref<roleButton1> LayerRoleLogic::getTopBtn(int index) const { return model().topBtns->getChildAt<roleButton1>(index); }

// Positions 25 to 28 map to tabs 0 to 3. Position 29 or 24 gives null, which setRedpos and
// setButtonLock take as nothing to do.
Ref<roleButton1> LayerRoleLogic::tabOf(int type) const {
    return type >= FirstGate && type < FirstGate + Tabs ? getTopBtn(type - FirstGate) : nullptr;
}

// Sets every button, not just the chosen one, so that the former tab loses its highlight.
void LayerRoleLogic::select(int index) {
    for (int tab = 0; tab < Tabs; ++tab) getTopBtn(tab)->button->setSelectedIndex(tab == index ? 1 : 0);
    model().c1->setSelectedIndex(index);
}

void LayerRoleLogic::setRedpos(int type) {
    if (const auto tab = tabOf(type)) tab->red->setVisible(redDot(type).isRed());
}

void LayerRoleLogic::setButtonLock(int type) {
    if (const auto tab = tabOf(type)) tab->setGrayed(!redDot(type).isUnlock());
}

void LayerRoleLogic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

void LayerRoleLogic::handleSetRedlock(EventSetRedLockData& event) { setButtonLock(event.id); }

}  // namespace Vorna
