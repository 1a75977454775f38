#pragma once

// What follows a won floor of the renown tower.

#include "elements/StageUI.h"
#include "elements/TaComp.h"
#include "elements/UITaNewStage.h"

namespace Vorna {

struct GTowerReputationConfig;

/// Shows what a won floor brings. The floor counts as cleared only once the player has closed this panel.
class TaCompLogic final : public ItemLogicOf<TaComp> {
public:
    void MyShow(bool playEffect);
    /// Settles ("jiesuan") the pending win, if there is one, and hides the panel.
    void dojiesuan();

private:
    void onShow() override;
    void showNewRank();
    void flyBadge();

    /// The stage that the win reaches, whose reward is the one paid.
    Ref<const GTowerReputationConfig> config;
};

struct UITaNewStageData : IShowData {
    /// The skeleton of the new rank.
    int model = 0;
    float scale = 1;
    /// The panel that the notice lies over.
    Weak<TaComp> tacomp;
};

/// Presents the hero in the costume of a new rank.
class UITaNewStageLogic final : public ViewLogic<UITaNewStageLogic, UITaNewStage, UITaNewStageData> {
    void onShow() override;
    void onUpdate(int dt) override;
};

/// The badge of a renown stage.
class StageUILogic final : public ItemLogicOf<StageUI> {
public:
    void setData(int stage, int numStar);
    /// The colour of a rank's name.
    static platform::Color getColor(int type);
};

}  // namespace Vorna
