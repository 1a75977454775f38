/*
 * Drives three small battle widgets: the stage badge, the result banner and the double-income
 * button. The badge is filled by a call, while the other two are refreshed through onUpdate.
 * MyShow starts the banner and stores a deadline in engine time; the first update past it hides
 * the banner, disposes the handed-in view, shows any reward and then runs the host's follow-up.
 */
#include "vorna-game/combat/battle/BattleWidgets.h"

#include "vorna-framework/engine/core/TimeUtils.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

constexpr float BannerSeconds = 2;
constexpr int DoubleIncomeAd = 21;

void offerDoubleIncome() {
    if (BattleSystem::instance->doubleing()) return Utils::Tip("双倍收益生效中");
    Utils::MessageBoxAD(DoubleIncomeAd, "videodouble", [] { BattleSystem::instance->VideodoubleComp(); });
}

}  // namespace

void guankanumLogic::Set(int index, int indexOffset) {
    guankanum& badge = model();
    badge.setVisible(index >= 0);
    if (index < 0) return;

    int place = 0;
    const auto chapter = BattleSystem::getConfig(index, place);
    const bool isCurrent = indexOffset == 0;
    // Exactly one of the three backgrounds shows: a badge needs a positive offset to be marked
    // lost, which offset 0 rules out.
    const bool wasLost = indexOffset > 0 && GPlayer::data->battle->isFail;
    badge.bg0->setVisible(!isCurrent && !wasLost);
    badge.bg1->setVisible(wasLost);
    badge.bg2->setVisible(isCurrent);
    badge.bossicon->setVisible(BattleSystem::getIsBoss(chapter, place));
    // place counts from 0, so place 4 of chapter 3 reads "3-5".
    badge.lb->setText(fmt::format("{}-{}", chapter->id, place + 1));
}

void ItemBattleCompLogic::MyShow(bool isWin, const Ref<ui::Component>& view, bool isOver) {
    buiWaitdispose = view;
    removeTime = BattleData::engineTime() + BannerSeconds;

    ItemBattleComp& banner = model();
    banner.setVisible(true);
    banner.win->setVisible(isWin && !isOver);
    banner.lost->setVisible(!isWin && !isOver);
    banner.over->setVisible(isOver);
    banner.setScale(0, 0);
    banner.setPivot(0.5f, 0.5f);
    banner.tweenScale({1, 1}, 0.5f)->setEase(ui::Ease::BackOut);

    playSound("battle", isOver ? "ko" : (isWin ? "win" : "fail"));
    Utils::downBgSoundSomeTime(isWin ? 4 : 1);
}

void ItemBattleCompLogic::onUpdate(int /*dt*/) {
    if (removeTime < 0 || BattleData::engineTime() <= removeTime) return;
    // Cleared before the follow-up, so that a new banner shown from there keeps its own deadline.
    removeTime = -1;
    model().setVisible(false);

    // The view takes this banner with it.
    const std::optional<BattleReward> reward = std::exchange(rewardData, std::nullopt);
    // Held as a local, so nothing after the disposal reads a member. The action stays set for the
    // next banner, unlike rewardData, which is emptied so that it is shown once.
    const Action followUp = onRemoveAc;
    if (const Ref<ui::Component> view = std::exchange(buiWaitdispose, {}).lock()) view->dispose();
    if (reward) BoardGetpropsLogic::show(UserSystemUtils::getRewards(reward->rewardID), "", nullptr, false);
    followUp();
}

void icon_tvLogic::onShow() {
    showCountdown();
    model().onClick.set(&offerDoubleIncome);
}

void icon_tvLogic::onUpdate(int /*dt*/) {
    if (model().visible()) showCountdown();
}

void icon_tvLogic::showCountdown() {
    const bool isDoubling = BattleSystem::instance->doubleing();
    model().setTitle(isDoubling ? "双倍收益中" : "双倍收益");
    model().timelb->setText(
        isDoubling ? TimeUtils::getTimeStringBySecond(toInt(GPlayer::data->battle->doubleingTime), false, true) : "");
}

}  // namespace Vorna
