/*
 * Draws a loadout cell, either for one kungfu or for a kind, with both routes ending in showFace.
 */
#include "vorna-game/combat/loadout/BagGridSub2Logic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

void BagGridSub2Logic::setIcon(int id) {
    model().userValue = id;
    if (id < 0) return showFace("", "", "");
    const Ref<kungfuData> kungfu = MartialSystemUtils::getKungfu(id);
    showFace(kungfu->icon(), kungfu->name(), GKungfuTypeConfig::getG(kungfu->type())->icon);
}

void BagGridSub2Logic::setType(int type) {
    const auto kind = GKungfuTypeConfig::getG(type);
    // userValue is left alone, so the cell still carries its earlier id while it shows a kind.
    showFace(UserSystemUtils::getResUrl(kind->icon2), "", kind->icon);
}

void BagGridSub2Logic::showFace(std::string_view icon, std::string_view title, std::string_view badge) {
    BagGridSub2& cell = model();
    setIconImg(icon);
    cell.setTitle(title);
    cell.typelb->setText(badge);
    // The icon alone decides visibility: an empty one also hides the badge and its background,
    // whatever their text.
    cell.getChild("icon")->setVisible(!icon.empty());
    cell.typebg->setVisible(!icon.empty());
    cell.typelb->setVisible(!icon.empty());
}

void BagGridSub2Logic::setItemLock(bool locked) {
    _itemLock = locked;
    model().lockimg->setVisible(locked);
    model().setTouchable(!locked);
}

}  // namespace Vorna
