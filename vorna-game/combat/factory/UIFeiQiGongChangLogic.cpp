/*
 * Runs the factory gate, from choosing a difficulty to showing the reward. updateUI closes the
 * gate, refreshes the count and buttons, and has showBD prepare the battle behind it. Once
 * onAttempt's payment goes through, openGate plays the gate transition and onGateOpen starts the
 * fight. When the battle's end event arrives, the banner's follow-up leads to onBannerGone, which
 * discards the view and returns to updateUI. isOpening and isBannerUp cover the gaps before and
 * after the fight itself.
 */
#include "vorna-game/combat/factory/UIFeiQiGongChangLogic.h"

#include "elements/fqgcbtn.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/battle/BattleUILogic.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-game/main/rewards/ItemGoodsLogic.h"
#include "vorna-system/factory/FeiQiGongChangSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

constexpr int FactoryAd = 16;

FeiQiGongChangSystem& factory() { return *FeiQiGongChangSystem::instance.lock(); }

}  // namespace

void UIFeiQiGongChangLogic::bindEvents(EventBinder& events) {
    events.on(this, &UIFeiQiGongChangLogic::handleCompBattle);
}

void UIFeiQiGongChangLogic::onShow() {
    UIFeiQiGongChang& m = model();
    UIMainLogic::addChildPanel(refOf(this));
    // Without this the battle behind the gate would show for a frame.
    m.setVisible(true);
    m.up->setY(m.up->y() + static_cast<float>(Utils::getLexTopHeight()));
    m.huihetlb->setText(std::to_string(FeiQiGongChangSystem::huihenum));

    m.closebtn->onClick.set([] { dispose(-1); });
    m.okbtn->onClick.set(bind(this, &UIFeiQiGongChangLogic::onAttempt));
    m.jianglibtn->onClick.set(bind(this, &UIFeiQiGongChangLogic::showRewardPreview));
    m.button2->onClick.set([] { Utils::Message("factory"); });

    // Selected before the listener is attached, so the first refresh comes from the call below
    // alone.
    selectNextDifficulty();
    m.feiqiGongchangLevel->c1->onChanged.add(bind(this, &UIFeiQiGongChangLogic::updateUI));
    updateUI();
}

void UIFeiQiGongChangLogic::onDispose() {
    // The attempt is paid for, so its battle is fought unseen.
    if (isOpening && FeiQiGongChangSystem::instance) factory().startRunning();
    disposeBD();
}

void UIFeiQiGongChangLogic::selectNextDifficulty() {
    ui::Controller& pages = *model().feiqiGongchangLevel->c1;
    // Pages count from 0 and levels from 1. With five pages, a saved difficulty of 2 selects page
    // 2, which is level 3; a value of 5 is held at page 4.
    pages.setSelectedIndex(std::min(pages.pageCount() - 1, factory().saveData->difficulty));
}

void UIFeiQiGongChangLogic::updateUI() {
    UIFeiQiGongChang& m = model();
    m.setTouchable(true);
    m.t0->play();
    m.t0->setPaused(true);
    m.di->setVisible(true);

    const int count = factory().getCount();
    m.info2lb->setText(Utils::shengyucishu(count, factory().gFrequencyConfig, false, 20));
    Utils::tiaozhanSaodangBtn(count, factory().gFrequencyConfig, m.okbtn, true);

    const feiqigongchangLevels& levels = *m.feiqiGongchangLevel;
    level = GFactoryConfig::getG(levels.c1->selectedIndex() + 1);
    for (int i = 0; i < levels.numChildren(); ++i) {
        fqgcbtn& button = *levels.getChildAt<fqgcbtn>(i);
        button.setEnabled(factory().isUnlock(i + 1));
        button.titlb->setText(fmt::format("推荐战力：{}", level->power));
    }
    showBD();
}

void UIFeiQiGongChangLogic::showBD() {
    Ctrl::log("进入" + level->name);
    // A battle under way is shown again as it is; otherwise the selected level gets a new one.
    if (!isBattleUnderWay()) factory().startBattle(level);
    if (!bui || bui->isDisposed()) bui = BattleUI::create();
    bui->logic()->onback = bind(this, &UIFeiQiGongChangLogic::updateUI);
    bui->logic()->MyShow(factory().bd, AutoDispose::never);
    UIMainLogic::addChildPanel2(bui);
    // The view was just added above the gate, so the two trade places.
    model().parent()->swapChildren(bui, component());
}

void UIFeiQiGongChangLogic::disposeBD() {
    if (bui) std::exchange(bui, nullptr)->dispose();
}

void UIFeiQiGongChangLogic::showRewardPreview() {
    const auto preview = UIfqgcyulanLogic::newData();
    preview->config = level;
    UIfqgcyulanLogic::show(preview);
}

bool UIFeiQiGongChangLogic::isBattleUnderWay() const {
    const BattleData& battle = *factory().bd;
    // The middle test covers the wait for the banner, when running may already be false.
    return battle.running || battle.theTimeOfShowBattleComp != BattleData::never || isBannerUp;
}

void UIFeiQiGongChangLogic::onAttempt() {
    if (isBattleUnderWay()) return UIMainLogic::addChildPanel2(bui);
    // Payment can finish after the screen is gone, hence the weak reference; the battle then
    // starts without the gate.
    const auto onPaid = [screen = Weak<UIFeiQiGongChangLogic>(refOf(this))] {
        const auto gate = screen.lock();
        gate && !gate->IsDisposed() ? gate->openGate() : factory().startRunning();
    };
    Utils::tiaozhanSaodang(factory().getCount(), factory().gFrequencyConfig, onPaid, FactoryAd);
}

void UIFeiQiGongChangLogic::openGate() {
    isOpening = true;
    model().setTouchable(false);
    model().di->setVisible(false);
    model().t0->play(bind(this, &UIFeiQiGongChangLogic::onGateOpen));
}

void UIFeiQiGongChangLogic::onGateOpen() {
    // Cleared before the start, or a later onDispose would start the same paid battle again.
    isOpening = false;
    factory().startRunning();
    if (!bui->isDisposed()) UIMainLogic::addChildPanel2(bui);
}

void UIFeiQiGongChangLogic::handleCompBattle(EventBattlecompData& event) {
    if (event.id != factory().bd->id || !bui || bui->isDisposed()) return;
    isBannerUp = true;
    // isWin is copied out because the follow-up runs after this event has been handled.
    bui->battlecomp->logic()->onRemoveAc = guarded(this, [this, isWin = event.isWin] { onBannerGone(isWin); });
}

void UIFeiQiGongChangLogic::onBannerGone(bool isWin) {
    // Must be false before updateUI, or showBD would take the finished battle as still under way
    // and start no new one.
    isBannerUp = false;
    if (isWin) selectNextDifficulty();
    disposeBD();
    updateUI();
    if (factory().lastReward) BoardGetpropsLogic::show(*factory().lastReward, "", nullptr, false);
}

void UIfqgcyulanLogic::onShow() {
    UIfqgcyulan& m = model();
    m.pan0->closebtn->onClick.set(bind(this, &UIfqgcyulanLogic::close));
    // The renderer goes in before the row count, since a virtual list draws rows through it as
    // they come into view.
    m.alist->itemRenderer = [config = showData().config](int index, const Ref<ui::Widget>& row) {
        row.as<fqgcyulancell>()->logic()->setData(index, config->reward.at(index));
    };
    m.alist->setVirtual();
    m.alist->setNumItems(static_cast<int>(showData().config->reward.size()));
}

void fqgcyulancellLogic::setData(int index, int rewardID) {
    constexpr int PercentPerRow = 20;
    fqgcyulancell& row = model();
    // Index 0 gives 20% and index 4 gives 100%.
    const int percent = PercentPerRow * (index + 1);
    row.infolb->setText(fmt::format("造成敌方血量损失：{}%；奖励：", percent));
    row.damage->setValue(percent);
    row.alist->removeChildrenToPool();
    for (const RewardInfo& reward : UserSystemUtils::getRewards(rewardID)) {
        row.alist->addItemFromPool<ItemGoods>()->logic()->initItem(reward);
    }
}

}  // namespace Vorna
