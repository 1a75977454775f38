#pragma once

#include "elements/BattleUI.h"
#include "vorna-game/combat/battle/BattleWidgets.h"
#include "vorna-system/battle/BattleData.h"

namespace Vorna {

class BattleCellUI;
class ItemBubble;
struct EventBattlecompData;
struct EventBattleRewardData;
struct EventSetRedLockData;
struct EventSetRedPositionData;
struct EventStartbattleData;

/// After which results a battle view disposes itself, as its banner goes away.
enum class AutoDispose { never, always, afterLoss, afterWin };

/// Draws a battle of any mode while its system plays it out. A host creates a `BattleUI`, may set `onback` and the
/// banner's `onRemoveAc` (`battlecomp->logic()`), calls `MyShow`, and adds the view to its own.
class BattleUILogic final : public ItemLogicOf<BattleUI> {
public:
    void MyShow(const Ref<BattleData>& battle, AutoDispose rule);
    /// Whether the map's pictures in view have come. Until then the view has no background of its own.
    bool isMapDrawn() const;

    /// Runs after the back button has closed the view and stopped the battle.
    Action onback;

private:
    void bindEvents(EventBinder& events) override;
    void onPrepare() override;
    void onShow() override;
    void onUpdate(int dt) override;
    void onDispose() override;

    bool is(BattleType type) const { return bd && bd->type == type; }
    void showMainStageControls();
    void showSideModeControls();
    void wireSkip();
    void leave();
    void onChallenge();
    void openLoadout();

    void handleStartBattle(EventStartbattleData& event);
    void handleCompBattle(EventBattlecompData& event);
    void onReward(EventBattleRewardData& event);
    void handleSetRedPos(EventSetRedPositionData& event);
    void handleSetRedlock(EventSetRedLockData& event);
    void setRedpos(int id);
    void setButtonLock(int id);

    void startBattle();
    void hideHudUnlessFighting();
    void showStage();
    void bindFighters();
    void renewFighter(Ref<BattleCellUI>& view, const BattleCell& cell);
    void beginFight();
    void setHudVisible(bool visible);
    void setZDZVisible(bool visible) { zdzVisible = visible && is(BattleType::battle); }
    /// Shows the round ("huihe"), and brings the fighter whose turn it is to the front.
    void updateHuihe();
    void flyGold();

    void scrollMap(int dt);
    void scrollBg();

    void initBubble(int bubbleid, int height);
    void setBubbleOpen(bool open);
    void bubbleUpdate(int dt);
    void removeBubble();

    Ref<BattleData> bd;
    AutoDispose autoDispose = AutoDispose::never;
    /// The background tiles of the map strip, from its left.
    std::array<Ref<WidgetLoader>, 4> bgs;
    /// The player's fighter and the enemy.
    Ref<BattleCellUI> c0, c1;
    float targetMapX = 0;
    /// Of the last battle shown; -1 before the first.
    int lastMapIndex = -1;
    /// The fighters are still getting ready, and the HUD waits for them.
    bool waitStart = false;
    /// Whether the "fighting" marker should show.
    bool zdzVisible = true;

    bool isBubble = false;
    /// The enemy's `GBubblesConfig` row; 0 for one that never talks.
    int bubbleID = 0;
    int modelH = 0;
    /// Milliseconds until the next bubble, and until the present one goes.
    int bubbleCD = 0;
    int showTime = 0;
    Ref<ItemBubble> itembubble;
};

}  // namespace Vorna
