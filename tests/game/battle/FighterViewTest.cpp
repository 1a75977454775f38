// A fighter's view follows its fighter only while it lives.

#include "elements/BattleUI.h"
#include "elements/hurt.h"
#include "tests/support/game/RunningGame.h"
#include "vorna-game/combat/battle/BattleCellUILogic.h"
#include "vorna-platform/ui/Ui.h"
#include "vorna-system/battle/BattleCell.h"

namespace Vorna {
namespace {

// A battle screen on the main screen with one fighter's view of a common bandit.
class FighterView : public RunningGame {
protected:
    void showFighter(const std::string& nickname = "") {
        runToMainScreen();
        screen = BattleUI::create();
        ui::Root::instance()->addChild(screen);
        cell = make<BattleCell>();
        cell->model = 201;
        cell->hp = cell->maxhp = 100;
        cell->nickname = nickname;
        view = BattleCellUI::create();
        screen->map0->addChild(view);
        view->logic()->hpbar = BattleCellUILeftAndRight(screen->d1);
        view->logic()->initBattle(cell);
    }

    // The views go before the game that drew them.
    void TearDown() override {
        view = nullptr;
        cell = nullptr;
        screen = nullptr;
        RunningGame::TearDown();
    }

    Ref<BattleUI> screen;
    Ref<BattleCell> cell;
    Ref<BattleCellUI> view;
};

TEST_F(FighterView, AClosedOneLetsGoOfEveryCallOfItsFighter) {
    showFighter("拦路毛贼");
    run(10);
    ASSERT_TRUE(cell->onFast && cell->onAttack && cell->onTakedamage);

    view->dispose();
    run(2);
    EXPECT_FALSE(cell->onFast);
    EXPECT_FALSE(cell->onAttack);
    EXPECT_FALSE(cell->onTakedamage);
    screen->dispose();
}

TEST_F(FighterView, ADodgeFadesOverItsLastHalfSecond) {
    showFighter();

    DamageInfo dodged;
    dodged.isMiss = true;
    cell->onTakedamage(dodged, false);
    const auto label = screen->map0->getChildAt<hurt>(screen->map0->numChildren() - 1);
    ASSERT_TRUE(label);
    // Frames of 1/60 s: whole for its first second, and fading a tenth of a second later.
    run(57);
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    run(9);
    EXPECT_LT(label->alpha(), 0.8f);
    screen->dispose();
}

}  // namespace
}  // namespace Vorna
