/*
 * Fills the cells of the prize list and the chests of the invitation page from the season's
 * configuration. turntablePrize is the one way from a slot to its prize, so a slot without one
 * gives a cell without text or goods. Cells are filled again with other data, so each setData
 * overwrites what the cell held.
 */
#include "vorna-game/leisure/turntable/TurntableParts.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/main/rewards/ItemGoodsLogic.h"
#include "vorna-system/user/UserSystem.h"
#include "vorna-system/wheel/Wheel2System.h"

namespace Vorna {

Ref<const GKaifuzhuanpanConfig> turntablePrize(int slot) {
    const Ref<ResponseActPrizeData>& season = Wheel2System::instance->config;
    // With five ids from the server, slots 5 to 7 have no prize, and this test keeps them away
    // from `at`, which throws past the end.
    if (!season || slot >= std::ssize(season->actInfoData->ids)) return nullptr;
    return GKaifuzhuanpanConfig::getG(season->actInfoData->ids.at(slot));
}

void WheelActiveItemLogic::setData(const Ref<const GInvitationConfig>& row) {
    const Wheel2System& turntable = *Wheel2System::instance.lock();
    const bool isClaimable = turntable.ableActivityDraw(row->id);
    questconfig = row;
    WheelActiveItem& chest = model();
    // The chest stays in sight while its completion count is zero.
    chest.setVisible(turntable.getActivityCompNum(row->id) < 1);
    chest.numlb->setText(fmt::format("{}人", row->invitationNum));
    Utils::setRedPoint(component(), isClaimable);
    chest.c1->setSelectedPage(isClaimable ? "claimable" : "waiting");
    chest.icon->setUrl(UserSystemUtils::getResUrl(row->icon));
    setRewUI(*row, *chest.itemlist);
}

void WheelActiveItemLogic::setRewUI(const GInvitationConfig& row, const ui::List& list) {
    list.getChildAt<ItemGoods>(0)->logic()->initItem({ECurrencyType::wheelAddMan, row.addNum});
    // The row's reward must yield at least one entry; further ones are not shown.
    list.getChildAt<ItemGoods>(1)->logic()->initItem(UserSystemUtils::getRewards(row.reward).at(0));
}

void wheel2yulancellLogic::setData(int index) {
    const auto prize = turntablePrize(index);
    // Text keys count from one, so slot 0 reads newturntable1.
    model().infolb->setText(prize ? fmt::format("newturntable{}", index + 1) : "");
    // Emptied before the return below, or a reused cell would keep another slot's goods.
    model().alist->removeChildrenToPool();
    if (!prize) return;
    for (const RewardInfo& reward : UserSystemUtils::getRewards(prize->id)) {
        model().alist->addItemFromPool<ItemGoods>()->logic()->initItem(reward);
    }
}

void UIWheel2HelpLogic::onShow() {
    model().pan0->closebtn->onClick.set(bind(this, &BaseLogic::close));
    ui::List& rows = *model().alist;
    rows.setVirtual();
    rows.itemRenderer = [](int index, const Ref<ui::Widget>& row) {
        row.as<wheel2yulancell>()->logic()->setData(index);
    };
    rows.setNumItems(Turntable.numitem);
}

}  // namespace Vorna
