/*
 * Lists newly opened features as rows, and on a tap hands the row widgets themselves to the main
 * screen to fly. Rows and show data are matched by index both when the list is filled and when it
 * is emptied.
 */
#include "vorna-game/main/rewards/UIUnlockLogic.h"

#include "elements/UnLockItem.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

void UIUnlockLogic::onShow() {
    model().onClick.add(bind(this, &UIUnlockLogic::flyRows));
    for (size_t i = 0; i < showData().unlocks.size(); ++i) {
        const Ref<UnLockItem> row = model().list1->addItemFromPool<UnLockItem>();
        row->namelb->setText(showData().unlockNames.at(i)->eventName);
        row->item->loader1->setUrl(UserSystemUtils::getResUrl(showData().unlocks.at(i)->gnicon));
        row->item->text2->setText("");
        row->item->loader2->setVisible(false);
        row->item->numbg->setVisible(false);
    }
}

void UIUnlockLogic::flyRows() {
    const std::vector<Ref<ui::Widget>> rows = model().list1->getChildren();
    // The list closes up after each removal, so every place is taken first.
    std::vector<platform::Vec2> places;
    for (const Ref<ui::Widget>& row : rows) places.push_back(row->localToRoot());
    // The test comes before the decrement, so three rows run 2, 1, 0 and an empty list runs not at
    // all.
    for (size_t i = rows.size(); i-- > 0;) {
        // Under the root, the row is no longer part of this screen and survives the dispose below.
        ui::Root::instance()->addChild(rows.at(i));
        rows.at(i)->setPosition(places.at(i));
        UIMainLogic::instance->flyUnlock(rows.at(i), showData().unlocks.at(i)->romeyeq);
    }
    dispose(-1);
}

}  // namespace Vorna
