/*
 * Small helpers that put costs, stars and attribute texts on widgets and take payments out of the
 * bag. showCost and spendItems apply the same test, so an item that just covers the need is shown
 * as enough and is also accepted.
 */
#include "vorna-game/cultivation/Growth.h"

#include "elements/Button11_1.h"
#include "vorna-game/app/Screen.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

void showCost(Button11_1& button, const BagItemInfo& item, int need) {
    const bool suffices = item.num() >= need;
    const std::string cost = fmt::format("{}/{}", item.num(), need);
    button.setIcon(item.icon());
    button.title1->setText(suffices ? cost : Utils::colorTxt("FF0000", cost));
    button.red->setVisible(suffices);
}

bool spendItems(const BagItemInfo& item, int need) {
    if (item.num() < need) {
        Utils::Tip(item.name() + "不足");
        return false;
    }
    item.setNum(item.num() - need);
    return true;
}

void showStars(ui::List& row, int stars, int perRow) {
    row.removeChildrenToPool();
    if (stars < 1) return;
    // The minus one keeps a full row full: with perRow 5, 5 stars give five of icon_xing0, and 7
    // give two of icon_xing1.
    const std::string star = UserSystemUtils::getResUrl(fmt::format("icon_xing{}", (stars - 1) / perRow));
    for (int i = 0; i <= (stars - 1) % perRow; ++i) row.addItemFromPool()->setIcon(star);
}

std::string attributeText(int type, int value) {
    return fmt::format("{}:{}", UserSystemUtils::getRoleAttrName(type), value);
}

// The shift is added to the present position, so call this once for each widget.
void lowerForNotch(ui::Widget& heading) { heading.setY(heading.y() + static_cast<float>(Utils::getLexTopHeight())); }

void shortenForNotch(ui::Widget& body) {
    lowerForNotch(body);
    body.setHeight(body.height() - static_cast<float>(Utils::getLexTopHeight()));
}

}  // namespace Vorna
