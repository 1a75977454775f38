/*
 * Lists the sign-in days and pays out their claims. The board makes a row for each day id and
 * rewrites the remaining time about once a second. In a row, all three buttons lead to the action
 * from onSign, run at once or after a video, and the row then shows its state again.
 */
#include "vorna-game/economy/sign/BoardSignLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/time/TimeManageSystem.h"

namespace Vorna {

void BoardSignLogic::onShow() {
    config.isNotFullScreen = false;
    setTime();
    model().button1->onClick.add([] { dispose(-1); });
    ui::List& days = *model().list1;
    days.removeChildrenToPool();
    for (int id = 1; id <= SignSystemUtils::getSignNum(); ++id) days.addItemFromPool<ItemSign>()->logic()->initItem(id);
}

void BoardSignLogic::onUpdate(int dt) {
    constexpr int Second = 1000;
    timeindex += dt;
    if (timeindex < Second) return;
    // Subtracting keeps the remainder, so the clock does not drift: 990 plus a 30 ms step gives
    // 1020 and leaves 20. A step of several seconds is worked off over the following updates.
    timeindex -= Second;
    if (hasModel()) setTime();
}

void BoardSignLogic::setTime() {
    model().text1->setText("活动剩余:" + TimeManageSystemUtils::getShowTimeString1(SignSystemUtils::getSignTime()));
}

void ItemSignLogic::onShow() {
    constexpr int MissedDayVideo = 10;
    constexpr int SecondClaimVideo = 14;
    model().button1->onClick.add(guarded(this, [this] { onSign(true)(); }));
    model().button2->onClick.add(guarded(this, [this] { signAfterVideo(MissedDayVideo, true); }));
    model().button3->onClick.add(guarded(this, [this] { signAfterVideo(SecondClaimVideo, false); }));
}

void ItemSignLogic::initItem(int id) {
    info = SignSystemUtils::getSigninfo(id);
    showState();
    model().text1->setText(fmt::format("第{}天", id));
    ItemGoodsLogic::fill(*model().list1, info.reward());
}

void ItemSignLogic::showState() { model().c1->setSelectedIndex(info.state()); }

void ItemSignLogic::signAfterVideo(int adType, bool isfirst) {
    AdUtils::showRewardVideo(adType, EAdScene::GAME, onSign(isfirst));
}

Action ItemSignLogic::onSign(bool isfirst) {
    const Action redraw = bind(this, &ItemSignLogic::showState);
    return [day = info, isfirst, redraw] {
        // Evaluated when the action runs, not when it is built, since a video may lie between. A
        // first claim needs isRed; a second needs exactly one claim so far. The redraw follows
        // either way.
        if (isfirst ? day.isRed() : day.state() == signInfo::claimedOnce) {
            day.onSign(isfirst);
            BoardGetpropsLogic::give(day.reward());
        }
        redraw();
    };
}

}  // namespace Vorna
