#pragma once

// The page of the renown tower ("ta").

#include "elements/LayerTaBattle.h"
#include "elements/TaListCell.h"
#include "elements/TaListYunCell.h"
#include "elements/TaUI.h"

namespace Vorna {

class BattleUI;
struct EventBattlecompData;
struct GMonsterConfig;
struct GTowerReputationConfig;

/// The tower's page. Whenever it is shown it takes up a fight or a settlement that is under way.
class LayerTaBattleLogic final : public ViewLogic<LayerTaBattleLogic, LayerTaBattle> {
    void onShow() override;
    void resume();
};

/// The floors, the view of a floor's fight, and the settlement that follows a win.
class TaUILogic final : public ItemLogicOf<TaUI> {
public:
    static inline Weak<TaUILogic> instance;

    /// Shows the next floor's fight, or says why there is none.
    void showBD(bool autoStart);
    void disposeBD();
    void showTaComp(bool playEffect);
    /// Draws the floors anew and scrolls to the next one.
    void updateList();
    /// The page, as its floors read it.
    TaUI& getModel() const { return model(); }

private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onUpdate(int dt) override;
    void handleSetStage() { updateList(); }
    void handleSetCurkungfu() { updateList(); }
    void handleSetKungfuLv() { updateList(); }
    void handleUnlockKungfu() { updateList(); }
    void handleCompBattle(EventBattlecompData& event);

    Ref<BattleUI> bui;
    /// The engine time at which a won floor's settlement is due; negative for none.
    float showCompTime = -1;
};

/// One floor with its guardian. The list runs from the top of the tower down.
class TaListCellLogic final : public ItemLogicOf<TaListCell> {
public:
    void setData(int i, TaUILogic& ta);

private:
    void bindEvents(EventBinder& events) override;
    void showProgress();
    void showKungfus(const GTowerReputationConfig& config);
    void showGuardian(const GMonsterConfig& monster);
    /// Only the tower's own red dot concerns a floor.
    void setRedpos(int type);
    void handleSetCapacity();

    /// The floor.
    int taid = 0;
};

/// A stretch of the sky ("yun", cloud) behind the tower.
class TaListYunCellLogic final : public ItemLogicOf<TaListYunCell> {
public:
    void setData(int i, const TaUILogic& ta);
};

}  // namespace Vorna
