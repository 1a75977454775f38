/*
 * Runs the ferris wheel's draws. onAttempt has an attempt paid for, draw takes the result from
 * WheelSystem at once, and rotTo and showPrize then present it. Between the two, the prize sits in
 * `rewards` and `currencyPackageids`, and `roting` means that its popup is still owed, whether the
 * spin ends or the screen closes first.
 */
#include "vorna-game/leisure/wheel/UIWheelLogic.h"

#include "elements/wheelitem.h"
#include "elements/wheelline.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/leisure/wheel/Pan.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/city/LayerLifeLogic.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/user/UserSystem.h"
#include "vorna-system/wheel/WheelSystem.h"

namespace Vorna {
namespace {

// Ten cabins stand 36 degrees apart, the first at 18.
constexpr Pan Cabins{.numitem = 10};
constexpr int WheelAdType = 17;

WheelSystem& wheel() { return *WheelSystem::instance.lock(); }

}  // namespace

void UIWheelLogic::onShow() {
    UIWheel& page = model();
    page.up->setY(page.up->y() + static_cast<float>(Utils::getLexTopHeight()));
    page.closebtn->onClick.set([] { dispose(-1); });
    UIMainLogic::addChildPanel(refOf(this));
    page.okbtn->onClick.set(bind(this, &UIWheelLogic::onAttempt));
    updateUI();
}

// The callback of a spin dies with the disc, so a screen closed in mid-spin must open the popup
// itself. Nothing follows that popup, as the screen is gone by then.
void UIWheelLogic::onDispose() {
    // Won currency can be spent only once the popup has released it.
    if (roting) showPrize(nullptr);
}

void UIWheelLogic::updateUI() {
    UIWheel& page = model();
    showSlots();
    if (const auto& history = wheel().saveData->rewards) {
        page.alist->removeChildrenToPool();
        // The list has just been emptied, so its child count serves as the running index and the
        // first line is numbered 1.
        for (const int id : *history) addReward(page.alist->numChildren(), id);
    }
    page.info2lb->setText(Utils::shengyucishu(wheel().getCount(), wheel().gFrequencyConfig, false, 20));
    Utils::tiaozhanSaodangBtn(wheel().getCount(), wheel().gFrequencyConfig, page.okbtn, true);
}

void UIWheelLogic::showSlots() {
    const std::vector<RewardList> rewardsInPan = wheel().getRewardsInPan();
    const ui::Component& items = *model().pan->items;
    Cabins.layOut(items);
    for (int i = 0; i < items.numChildren(); ++i) {
        wheelitem& slot = *items.getChildAt<wheelitem>(i);
        // A slot whose pack gave nothing stays blank, and so does a cabin that the wheel has no slot for.
        static const RewardList none;
        const RewardList& rolled = i < std::ssize(rewardsInPan) ? rewardsInPan.at(i) : none;
        slot.icon->setUrl(rolled.empty() ? "" : rolled.front().icon());
        slot.title->setText(rolled.empty() ? "" : rolled.front().name());
        slot.titlenum->setText(rolled.empty() ? "" : std::to_string(rolled.front().num()));
    }
}

void UIWheelLogic::addReward(int i, int id) {
    const RewardList rewards = UserSystemUtils::getRewards(id);
    const std::string prize = rewards.empty() ? "" : fmt::format("{}{}", rewards.front().name(), rewards.front().num());
    model().alist->addItemFromPool<wheelline>()->a0->setText(fmt::format("第{}次探宝，获得了{}", i + 1, prize));
}

void UIWheelLogic::onAttempt() {
    // A second draw during a spin would overwrite the prize that has not been shown yet.
    if (roting) return;
    // Held weakly, and `draw` is static, so a paid attempt is carried out even when the screen has
    // gone.
    const Weak<UIWheelLogic> screen = refOf(this);
    Utils::tiaozhanSaodang(
        wheel().getCount(), wheel().gFrequencyConfig, [screen] { draw(screen); }, WheelAdType);
}

void UIWheelLogic::draw(const Weak<UIWheelLogic>& screen) {
    RewardList won;
    PackageIds packages;
    int rewardid = 0;
    const int slot = wheel().draw(won, rewardid, packages);
    // The draw has been made by now. Without a screen to spin on, its prize goes straight to the
    // popup.
    if (!screen || screen->IsDisposed()) return BoardGetpropsLogic::show(won, "", nullptr, false, packages);
    screen->rewards = std::move(won);
    screen->currencyPackageids = std::move(packages);
    screen->rotTo(slot);
}

void UIWheelLogic::rotTo(int i) {
    // A wheel without slots has nothing to turn to.
    if (i < 0) return showPrize(bind(this, &UIWheelLogic::onPrizeClosed));
    roting = true;
    Cabins.spin(*model().pan, i, guarded(this, [this] { showPrize(bind(this, &UIWheelLogic::onPrizeClosed)); }));
}

void UIWheelLogic::showPrize(Action afterwards) {
    // Cleared before the popup opens, or onDispose would show the same prize again.
    roting = false;
    BoardGetpropsLogic::show(rewards, "", std::move(afterwards), false, currencyPackageids);
}

void UIWheelLogic::onPrizeClosed() {
    // The history and the attempts left are redrawn only now, so they do not give the prize away
    // during the spin. If a qijishiReward is waiting, the screen closes and the city layer takes
    // over.
    if (wheel().saveData->qijishiReward < 1) return updateUI();
    dispose(-1);
    LayerLifeLogic::onMotianlun();
}

}  // namespace Vorna
