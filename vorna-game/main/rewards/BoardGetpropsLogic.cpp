/*
 * Shows received rewards as cells in a popup, and on closing starts flights from the item and
 * currency cells. show() packs its arguments into the show data, onShow() filters the rewards into
 * cells, and onDispose() starts the flights before it calls the opener's callback. Cells and
 * currencyPackageids share one index, the place in the filtered list, so displayList() has to
 * renumber the opener's packages before flyHome() looks them up.
 */
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/economy/bag/ItemDetails.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/topbar/TipsTopBarLogic.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/reward/RewardLookup.h"

namespace Vorna {
namespace {

void onItem(const RewardInfo& reward) {
    if (reward.type() == RewardKind::item) BoardBagDetailsLogic::showItem(reward.id(), reward.num());
}

/// The copy belongs to the root, and so outlives the popup.
void flyIconCopy(const ItemGoods& cell, const Ref<ui::Widget>& target, float scale, float offset) {
    // A missing target, such as a menu button that is not there, only skips the flight.
    if (!target) return;
    const auto copy = make<ui::Loader>();
    copy->setSize(cell.loader1->size());
    copy->setUrl(cell.loader1->url());
    copy->setPosition(cell.localToRoot());
    copy->setScale(cell.scale());
    copy->setTouchable(false);
    ui::Root::instance()->addChild(copy);
    copy->tweenMove(target->localToRoot() + platform::Vec2{offset, offset}, 1);
    // Move and scale take the same time, so the end of the scaling is also the end of the flight,
    // and the copy can go.
    copy->tweenScale({scale, scale}, 1)->onComplete(bind(copy, &ui::Widget::dispose));
}

}  // namespace

void BoardGetpropsLogic::show(RewardList rewards, std::string title, Action onDispose, bool isReward,
                              PackageIds propsPack) {
    const auto data = newData();
    data->rewards = std::move(rewards);
    data->title = std::move(title);
    data->onDispose = std::move(onDispose);
    data->isReward = isReward;
    data->currencyPackageids = std::move(propsPack);
    // This picks the overload inherited from ViewLogic, which the using declaration in the class
    // keeps visible beside this one.
    show(data);
}

void BoardGetpropsLogic::onShow() {
    config.isNotFullScreen = false;
    model().button1->onClick.add([] { dispose(-1); });
    const RewardList shown = displayList();
    for (const RewardInfo& reward : shown) addCell(reward);
    fitBoardToRows();
    // Built from the filtered list so that the new packages go by cell, as flyHome() expects. The
    // merge leaves a place that already has an opener's package as it is.
    if (showData().isReward) currencyPackageids.merge(SystemUtils::getPropsPack(shown));
    if (!showData().title.empty()) model().titletext->setText(showData().title);
}

RewardList BoardGetpropsLogic::displayList() {
    const PackageIds& packages = showData().currencyPackageids;
    RewardList shown;
    int index = 0;
    for (const RewardInfo& reward : showData().rewards) {
        // The index counts unknown rewards too, because the opener numbered its own list. With an
        // unknown reward at 1 and a package at 2, the third reward becomes cell 1 and its package
        // moves to key 1.
        const auto package = packages.find(index++);
        if (!isKnown(reward)) {
            Ctrl::errorLog(fmt::format("[BoardGetprops] 未知的奖励 type:{} id:{}", reward.type(), reward.id()));
            continue;
        }
        if (package != packages.end()) currencyPackageids[static_cast<int>(shown.size())] = package->second;
        shown.push_back(withBoxOpened(reward));
    }
    return shown;
}

void BoardGetpropsLogic::addCell(const RewardInfo& reward) {
    const Ref<ItemGoods> cell = model().list1->addItemFromPool<ItemGoods>();
    cell->logic()->initItem(reward, &onItem);
}

void BoardGetpropsLogic::fitBoardToRows() {
    constexpr int Columns = 5;
    constexpr int MostRows = 4;
    ui::List& list = *model().list1;
    // Rounds up: 12 cells give (12 + 4) / 5 = 3 rows, and the board grows by two list heights, the
    // layout's list counting as one row. With 22 cells there are 5 rows, so the list scrolls and
    // the board grows only as for 4.
    const int rows = (list.numChildren() + Columns - 1) / Columns;
    if (rows < 2) return;
    if (rows > MostRows) list.setScrolling(ui::Axes::Y);
    const float growth = static_cast<float>(std::min(rows, MostRows) - 1) * list.height();
    model().bg->setHeight(model().bg->height() + growth);
    // Moving up by half the growth keeps the board's middle where it was.
    model().bg->setY(model().bg->y() - growth / 2);
}

void BoardGetpropsLogic::onDispose() {
    // A popup closed before its model exists has no cells to fly, but still calls back.
    const int cells = hasModel() ? model().list1->numChildren() : 0;
    for (int i = 0; i < cells; ++i) flyHome(*model().list1->getChildAt<ItemGoods>(i), i);
    showData().onDispose();
}

void BoardGetpropsLogic::flyHome(const ItemGoods& cell, int index) const {
    const RewardInfo& reward = cell.logic()->info();
    if (reward.type() == RewardKind::item) return flyIconCopy(cell, UIMainLogic::getMenuButton(MainPage::bag), 1, 0);
    if (reward.type() != RewardKind::currency) return;
    // Without any packages, a currency flight is just a copy of the icon. Once there are some, a
    // currency cell without its own package does not fly.
    if (currencyPackageids.empty()) {
        flyIconCopy(cell, TipsTopBarLogic::getCurrencyIcon(static_cast<ECurrencyType>(reward.id())), 0.6f, -30);
    } else if (currencyPackageids.contains(index)) {
        TipsTopBarLogic::flyCurrency_1(cell.localToRoot(), currencyPackageids.at(index));
    }
}

}  // namespace Vorna
