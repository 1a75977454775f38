#pragma once

#include "elements/UIFeiQiGongChang.h"
#include "elements/UIfqgcyulan.h"
#include "elements/fqgcyulancell.h"

namespace Vorna {

class BattleUI;
struct EventBattlecompData;
struct GFactoryConfig;

/// The gate of the abandoned factory. The chosen difficulty's battle stands ready behind it, and begins as it opens.
class UIFeiQiGongChangLogic final : public ViewLogic<UIFeiQiGongChangLogic, UIFeiQiGongChang> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onDispose() override;

    void selectNextDifficulty();
    void updateUI();
    void showBD();
    void disposeBD();
    void showRewardPreview();

    /// From the first blow of a battle until its banner has gone.
    bool isBattleUnderWay() const;
    void onAttempt();
    void openGate();
    void onGateOpen();
    void handleCompBattle(EventBattlecompData& event);
    void onBannerGone(bool isWin);

    /// Of the selected difficulty.
    Ref<const GFactoryConfig> level;
    Ref<BattleUI> bui;
    bool isOpening = false;
    bool isBannerUp = false;
};

struct UIfqgcyulanData : IShowData {
    Ref<const GFactoryConfig> config;
};

/// The preview ("yulan") of what each fifth of the guard's hit points pays.
class UIfqgcyulanLogic final : public ViewLogic<UIfqgcyulanLogic, UIfqgcyulan, UIfqgcyulanData> {
    void onShow() override;
};

/// One fifth of the preview.
class fqgcyulancellLogic final : public ItemLogicOf<fqgcyulancell> {
public:
    void setData(int index, int rewardID);
};

}  // namespace Vorna
