/*
 * Fills one reward cell with its quality frame, icon and count, and fits the count's ground to the
 * text. initItem() keeps the reward for taps and for info(), while setData() draws from a
 * temporary item and leaves the kept reward alone. fill() rebuilds a whole list through
 * initItem().
 */
#include "vorna-game/main/rewards/ItemGoodsLogic.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-game/app/Screen.h"

namespace Vorna {
namespace {

std::string countText(const RewardInfo& reward) {
    if (reward.type() != RewardKind::currency) return std::to_string(reward.num());
    if (reward.id() == static_cast<int>(ECurrencyType::wheelAddMan)) return fmt::format("+{}", reward.num());
    return NumberExtension::ToLargeNum(reward.bignum());
}

}  // namespace

void ItemGoodsLogic::fill(ui::List& cells, const RewardList& rewards) {
    cells.removeChildrenToPool();
    for (const RewardInfo& reward : rewards) cells.addItemFromPool<ItemGoods>()->logic()->initItem(reward);
}

void ItemGoodsLogic::onShow() {
    model().button1->onClick.add(guarded(this, [this] { _callback(_info); }));
}

void ItemGoodsLogic::initItem(const RewardInfo& info, OnTap callback) {
    // Kept outside the fault guard, so that info() returns this reward even if drawing it fails.
    _info = info;
    Ctrl::catchFault([&] {
        showQuality(info.quality());
        model().loader1->setUrl(info.icon());
        model().text2->setText(countText(info));
        _callback = std::move(callback);
        updateBG();
    });
}

void ItemGoodsLogic::setData(int id, int num) {
    const RewardInfo item(id, num, RewardKind::item);
    showQuality(item.quality());
    model().loader1->setUrl(item.icon());
    model().text2->setText(num < 0 ? "" : std::to_string(num));
    model().numbg->setVisible(num >= 0);
    updateBG();
}

void ItemGoodsLogic::showQuality(int quality) {
    model().loader2->setVisible(quality != 0);
    // Picture numbers start one below the qualities: quality 3 uses bg_pinzhi_2.
    if (quality != 0) model().loader2->setUrl(fmt::format("ui://Common/bg_pinzhi_{}", quality - 1));
}

void ItemGoodsLogic::updateBG() {
    constexpr float Padding = 10;
    ui::Graph& ground = *model().numbg;
    // The right edge stays fixed while the width changes. At x 60 and width 40 it is 100; a text
    // 20 wide makes the ground 30 wide and moves it to x 70.
    const float right = ground.x() + ground.width();
    ground.setWidth(model().text2->textWidth() + Padding);
    ground.setX(right - ground.width());
}

}  // namespace Vorna
