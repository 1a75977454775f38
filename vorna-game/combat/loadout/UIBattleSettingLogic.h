#pragma once

#include "elements/UIBattleSetting.h"
#include "elements/UIKezhi.h"

namespace Vorna {

class BattleData;

struct UIBattleSettingData : IShowData {
    /// The battle whose mode's loadout is edited.
    Ref<BattleData> bd;
};

/// The loadout: the player drags kungfus into five slots, each of which faces the enemy's kungfu of the same round.
/// The slots show what was placed; the marks, the power and the greys follow the loadout as a battle completes it.
class UIBattleSettingLogic final : public ViewLogic<UIBattleSettingLogic, UIBattleSetting, UIBattleSettingData> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onClose();
    void handleStartBattle();

    std::vector<int> getKongfu() const;
    const std::vector<int>& getCpuKongfu() const;

    void onDragStart(ui::Event& event, bool isOwnSlot);
    void onDrop(ui::Event& event);
    /// Counters ("kezhi") as many of the enemy's kungfus as can be.
    void autoKezhi();
    void saveKongfu();

    void updateCpu();
    void updatePlayerLockimg();
    void updateKezhi();
    void updateBottomGray();
    void updateKF();

    /// The drag in progress began on one of the player's slots, and not in the list.
    bool isFromUp = false;
};

/// The chart of which kind of kungfu counters which.
class UIKezhiLogic final : public ViewLogic<UIKezhiLogic, UIKezhi> {
    void onShow() override;
};

}  // namespace Vorna
