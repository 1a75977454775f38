#pragma once

// The parts of the battle view that have rules of their own.

#include "elements/ItemBattleComp.h"
#include "elements/guankanum.h"
#include "elements/icon_tv.h"

namespace Vorna {

/// The badge of a main stage ("guanka").
class guankanumLogic final : public ItemLogicOf<guankanum> {
public:
    /// `indexOffset` is -1 for the previous stage, 0 for the current one and 1 for the next.
    void Set(int index, int indexOffset);
};

/// What a battle has paid: a copy of its pooled reward event.
struct BattleReward {
    int id = 0;
    int rewardID = 0;
};

/// The banner of a battle's result, and what follows when it goes away two seconds later.
class ItemBattleCompLogic final : public ItemLogicOf<ItemBattleComp> {
public:
    /// `view`, if there is one, is disposed with the banner. `isOver` marks a fight that is neither won nor lost.
    void MyShow(bool isWin, const Ref<ui::Component>& view, bool isOver);

    /// The host's follow-up. It runs last, every time that the banner goes away.
    Action onRemoveAc;
    /// Shown in the rewards popup when the banner goes away.
    std::optional<BattleReward> rewardData;

private:
    void onShow() override { model().setVisible(false); }
    void onUpdate(int dt) override;

    Weak<ui::Component> buiWaitdispose;
    /// Engine time; negative while no banner shows.
    float removeTime = -1;
};

/// The button that doubles the stages' income after a video.
class icon_tvLogic final : public ItemLogicOf<icon_tv> {
    void onShow() override;
    void onUpdate(int dt) override;
    void showCountdown();
};

}  // namespace Vorna
