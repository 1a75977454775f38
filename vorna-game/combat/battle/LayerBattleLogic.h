#pragma once

#include "elements/LayerBattle.h"

namespace Vorna {

class BattleUI;

/// The battle page. It has a view of the main stages for as long as it is shown; the fights go on without one.
class LayerBattleLogic final : public ViewLogic<LayerBattleLogic, LayerBattle> {
    void onShow() override;
    void onAddedToStage();
    void onRemovedFromStage();
    void replaceView(Ref<BattleUI> view);

    Ref<BattleUI> bui;
};

}  // namespace Vorna
