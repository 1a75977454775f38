/*
 * Shows a visitor as an icon with a countdown and opens the offer behind it. The icon passes only
 * the visitor's id to the board, which looks the visitor up again, draws the rewards once and pays
 * that same list after the video.
 */
#include "vorna-game/economy/visitor/Visitors.h"

#include "elements/ItemVideoReward.h"
#include "vorna-framework/engine/core/TimeUtils.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/reward/RewardLookup.h"

namespace Vorna {

void ItemVideoRewardIconLogic::onShow() {
    Utils::playLoopingEffect("UI_Liuguang", model().text1, {37, -20}, 2.2f);
    model().onClick.set(bind(this, &ItemVideoRewardIconLogic::openOffer));
}

void ItemVideoRewardIconLogic::initItem(int id) {
    info = VideoRewardSystemUtils::getInfo(id);
    model().setIcon(info->icon());
    showTime();
}

void ItemVideoRewardIconLogic::onUpdate(int /*dt*/) {
    // Updates may come before initItem has supplied a visitor, when there is no time to show.
    if (info) showTime();
}

void ItemVideoRewardIconLogic::showTime() {
    model().text1->setText(TimeUtils::getTimeStringByMillis(info->showTime(), false, true, false));
}

void ItemVideoRewardIconLogic::openOffer() {
    const auto data = BoardVideoRewardLogic::newData();
    data->id = info.value().id();
    BoardVideoRewardLogic::show(data);
}

void BoardVideoRewardLogic::onShow() {
    constexpr int Fugitive = 3;
    const BoardVideoReward& m = model();
    const videoRewardInfo visitor = VideoRewardSystemUtils::getInfo(showData().id);
    m.text1->setText(visitor.name());
    m.text2->setText(visitor.talkid());
    m.exitBtn->onClick.add([] { dispose(-1); });
    m.button1->onClick.add(bind(this, &BoardVideoRewardLogic::onButton1));
    if (visitor.id() == Fugitive) m.button1->setTitle("收留");

    // Kept in the field so that the cells below and the payment in onButton1 use one result; a
    // second call could differ from what the player saw.
    rewards = withBoxesOpened(visitor.rewards());
    m.list1->removeChildrenToPool();
    for (const RewardInfo& reward : rewards) {
        const Ref<ItemVideoReward> cell = m.list1->addItemFromPool<ItemVideoReward>();
        cell->icon1->setUrl(reward.icon());
        // Currency amounts are held in bignum and shortened for display; other rewards use the
        // plain count in num.
        cell->text1->setText(reward.type() == RewardKind::currency ? NumberExtension::ToLargeNum(reward.bignum())
                                                                   : std::to_string(reward.num()));
    }
}

void BoardVideoRewardLogic::onButton1() {
    const videoRewardInfo visitor = VideoRewardSystemUtils::getInfo(showData().id);
    // The visitor and the rewards are copied into the callback, so paying does not depend on the
    // board still being there when the video ends.
    AdUtils::showRewardVideo(visitor.config->advert, EAdScene::GAME, [visitor, offer = rewards] {
        visitor.onReceive();
        BoardGetpropsLogic::give(offer);
        dispose(-1);
    });
}

}  // namespace Vorna
