/*
 * Shows the length of an absence and the gold it earned, and pays that gold once. Both buttons get
 * their action from `claim` while the board is being set up: one runs it at the tap, the other
 * hands it to the video as its reward. The two actions share a flag, so whichever runs first pays.
 */
#include "vorna-game/economy/offline/BoardOfflineLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/offline/OfflineSystem.h"
#include "vorna-system/time/TimeManageSystem.h"

namespace Vorna {

void BoardOfflineLogic::onShow() {
    constexpr int OfflineVideo = 5;
    using Offline = OfflineSystemUtils;
    using Time = TimeManageSystemUtils;

    // Must come before `claim`, which fixes the amount when it is called: 500 gold at a scale of 3
    // is held as 1,500.
    award = Offline::getAward();
    config.isHaveMask = false;

    const BoardOffline& m = model();
    m.button1->onClick.add(claim(1));
    m.button2->onClick.add(
        [reward = claim(Offline::awardScale())] { AdUtils::showRewardVideo(OfflineVideo, EAdScene::GAME, reward); });
    m.text1->setText(
        fmt::format("关卡:{}-{}", BattleSystemUtils::getCurrentZhangjie(), BattleSystemUtils::getCurrentGuanka() + 1));
    m.text2->setText(NumberExtension::ToLargeNum(award));
    m.text3->setText("离线时间:" + Time::getShowTimeString(toInt(Offline::getOfflineSenonds())));
    m.text4->setText(fmt::format("(最长累计{}哦)", Time::getShowTimeOnlyHoursString(Offline::offlineTimeMax())));
    m.button2->setTitle(fmt::format("{}倍领取", Offline::awardScale()));
}

Action BoardOfflineLogic::claim(int scale) {
    const Action closeBoard = bind(this, &BaseLogic::close);
    return [gold = award * scale, isPaid = _isPaid, closeBoard] {
        // The flag is raised before the payout, so a repeated call ends here.
        if (std::exchange(*isPaid, true)) return;
        OfflineSystemUtils::setOfflineSenonds(0);
        BoardGetpropsLogic::give({RewardInfo(ECurrencyType::gold, gold)});
        closeBoard();
    };
}

}  // namespace Vorna
