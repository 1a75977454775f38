/*
 * Lists the loft's difficulties, each with its rewards, its required power and a button, and turns
 * a tap into an attempt. Rows go by position: child i stands for difficulty i + 1, and the loft's
 * map is read by difficulty and then by floor number from 1. What stays the same is written once
 * when the screen shows; what hangs on power, count and wins is redrawn after a capacity event or
 * an attempt. The attempt itself runs in the callback handed to Utils::tiaozhanSaodang.
 */
#include "vorna-game/combat/loft/UILouEnterLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/loft/UILouLogic.h"
#include "vorna-game/combat/pavilion/UIWudaogeLogic.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/loft/BattleLouSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

constexpr int LoftAd = 3;

BattleLouSystem& loft() { return *BattleLouSystem::instance.lock(); }

const BattleLouSystem::Floor& firstFloor(int difficulty) { return loft().map().at(difficulty).at(1); }

/// Starts the run that has been paid for, or sweeps a difficulty that was cleared before.
void enter(int difficulty) {
    // Counted before the branch, so a sweep and a challenge both go through it.
    loft().addCount(firstFloor(difficulty));
    // A sweep ends here and leaves this screen open, while a challenge opens the floors and closes
    // it.
    if (loft().isWin(difficulty)) return BoardGetpropsLogic::show(loft().addAllJiangli(difficulty), "", nullptr, false);
    UILouLogic::showDifficulty(difficulty);
    UILouEnterLogic::dispose(-1);
}

}  // namespace

void UILouEnterLogic::bindEvents(EventBinder& events) {
    events.on<EventSetCapacityData>(this, &UILouEnterLogic::handleSetCapacity);
}

void UILouEnterLogic::onShow() {
    model().pan0->logic()->initUI(refOf(this), model().main);
    ui::List& rows = *model().main->list;
    for (int i = 0; i < rows.numChildren(); ++i) fillRow(*rows.getChildAt<LouEnter>(i), i + 1);
    updateUI();
}

void UILouEnterLogic::fillRow(LouEnter& row, int difficulty) {
    // Both start at 0 and are filled in by the call below.
    int others = 0, advanceStones = 0;
    loft().getAllJiangli(difficulty, others, advanceStones);
    row.jiangli1lb->setText(fmt::format("x{}", others));
    row.jiangli2lb->setText(fmt::format("x{}", advanceStones));
    row.jiangli1icon->setUrl(RewardInfo(ItemId::enhanceStone, others, RewardKind::item).icon());
    row.jiangli2icon->setUrl(RewardInfo(ItemId::advanceStone, advanceStones, RewardKind::item).icon());
    row.jianglilb->setText(fmt::format("需要战力：{}", firstFloor(difficulty)->power));
    // The names count from 0, so difficulty 1 takes names[0]; `at` throws for a difficulty above
    // 7.
    row.nandulb->setText(wudaogeTiaozhanUILogic::names.at(difficulty - 1));
    row.nanduicon->setUrl(wudaogeTiaozhanUILogic::iconOf(difficulty));
    row.tiaozhanbtn->onClick.set(guarded(this, [this, difficulty] { onAttempt(difficulty); }));
}

void UILouEnterLogic::updateUI() {
    const int count = loft().getCount();
    const int power = UserSystemUtils::getCapacity();
    LouEnterMain& main = *model().main;
    main.zhanlilb->setText(Utils::shengyucishu(count, loft().gFrequencyConfig, false, 20));
    for (int difficulty = 1; difficulty <= main.list->numChildren(); ++difficulty) {
        const auto& floor = firstFloor(difficulty);
        const Ref<threeBtn_1> button = main.list->getChildAt<LouEnter>(difficulty - 1)->tiaozhanbtn;
        // Power is measured against the first floor alone, and the loft must also allow the
        // difficulty.
        button->setEnabled(power >= floor->power && loft().tiaozhanAbleDifficulty(floor));
        button->logic()->setTitle(loft().isWin(difficulty) ? "扫荡" : "挑战");
        Utils::tiaozhanSaodangBtn(count, loft().gFrequencyConfig, button, false);
    }
}

void UILouEnterLogic::onAttempt(int difficulty) {
    // The redraw follows `enter`, which may have changed the count and, for a challenge, has
    // already asked for this screen to close.
    const auto onPaid = [difficulty, refresh = Action(bind(this, &UILouEnterLogic::updateUI))] {
        enter(difficulty);
        refresh();
    };
    Utils::tiaozhanSaodang(loft().getCount(), loft().gFrequencyConfig, onPaid, LoftAd);
}

}  // namespace Vorna
