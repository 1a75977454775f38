/*
 * Builds a fresh battle view each time the page enters the stage and drops it when the page
 * leaves, with both paths going through replaceView.
 */
#include "vorna-game/combat/battle/LayerBattleLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/battle/BattleUILogic.h"
#include "vorna-system/battle/BattleSystem.h"

namespace Vorna {

void LayerBattleLogic::onShow() {
    model().onAddedToStage.add(bind(this, &LayerBattleLogic::onAddedToStage));
    model().onRemovedFromStage.add(bind(this, &LayerBattleLogic::onRemovedFromStage));
}

void LayerBattleLogic::onAddedToStage() {
    replaceView(BattleUI::create());
    bui->logic()->MyShow(BattleSystemUtils::bd, AutoDispose::never);
    model().addChild(bui);
}

void LayerBattleLogic::onRemovedFromStage() { replaceView(nullptr); }

void LayerBattleLogic::replaceView(Ref<BattleUI> view) {
    logStep(model().onStage() ? "on stage" : "off stage");
    // The old view goes first, so two added events in a row leave no second view behind.
    if (bui) bui->dispose();
    bui = std::move(view);
}

}  // namespace Vorna
