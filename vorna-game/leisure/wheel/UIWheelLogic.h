#pragma once

#include "elements/UIWheel.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// The ferris wheel. A draw is delivered as it is paid for; the spin and the popup only show it.
class UIWheelLogic final : public ViewLogic<UIWheelLogic, UIWheel> {
private:
    void onShow() override;
    void onDispose() override;

    void updateUI();
    void showSlots();
    void addReward(int i, int id);

    void onAttempt();
    /// Makes a paid draw. `screen` may have closed during the video.
    static void draw(const Weak<UIWheelLogic>& screen);
    void rotTo(int i);
    void showPrize(Action afterwards);
    void onPrizeClosed();

    bool roting = false;
    // Of the last draw.
    RewardList rewards;
    PackageIds currencyPackageids;
};

}  // namespace Vorna
