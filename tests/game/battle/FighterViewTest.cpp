// A fighter's view follows its fighter only while it lives.

#include "elements/BattleUI.h"
#include "tests/support/game/RunningGame.h"
#include "vorna-game/combat/battle/BattleCellUILogic.h"
#include "vorna-platform/ui/Ui.h"
#include "vorna-system/battle/BattleCell.h"

namespace Vorna {
namespace {

using FighterView = RunningGame;

TEST_F(FighterView, AClosedOneLetsGoOfEveryCallOfItsFighter) {
    runToMainScreen();
    const auto screen = BattleUI::create();
    ui::Root::instance()->addChild(screen);
    const auto cell = make<BattleCell>();
    cell->model = 201;
    cell->hp = cell->maxhp = 100;
    cell->nickname = "拦路毛贼";

    const auto view = BattleCellUI::create();
    screen->map0->addChild(view);
    view->logic()->hpbar = BattleCellUILeftAndRight(screen->d1);
    view->logic()->initBattle(cell);
    run(10);
    ASSERT_TRUE(cell->onFast && cell->onAttack && cell->onTakedamage);

    view->dispose();
    run(2);
    EXPECT_FALSE(cell->onFast);
    EXPECT_FALSE(cell->onAttack);
    EXPECT_FALSE(cell->onTakedamage);
    screen->dispose();
}

}  // namespace
}  // namespace Vorna
