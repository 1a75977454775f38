/*
 * Checks how the counter board writes a bonus from the constants table as a percentage, by
 * replacing the table's row, opening the board and reading its label for each value.
 */
#include "tests/support/game/RunningGame.h"
#include "vorna-data/config/TextTables.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-game/combat/loadout/UIBattleSettingLogic.h"

namespace Vorna {
namespace {

struct CounterBoard : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreenWithoutTutorial();
    }
};

TEST_F(CounterBoard, ShowsTheBonusAsTheTableWritesIt) {
    // In binary floating point 0.57 times 100 falls just below 57, so cutting off the decimals
    // would show 56%. The half percent of 0.125 is not shown.
    const std::pair<const char*, const char*> cases[] = {{"0.53", "+53%"}, {"0.57", "+57%"},   {"0.125", "+12%"},
                                                         {"0", "+0%"},     {"5.3e-1", "+53%"}, {"1.1", "+110%"}};
    for (const auto& [written, shown] : cases) {
        auto constants = GConstantConfig::getGDic();
        // A copy of the row is changed and put into a copied table, which then replaces the old
        // one.
        const auto row = make<GConstantConfig>(*GConstantConfig::getG("restraintgains"));
        row->value = written;
        constants.put(row->key, row);
        GConstantConfig::setGDic(std::move(constants));

        UIKezhiLogic::show();
        run(60);
        const Ref<ui::Component> board = GameC::widget->views().back()->component();
        EXPECT_EQ(board->getChild("valuelb")->text(), shown) << written;
        // Closed before the next value, so that the last view is again the newly opened board.
        UIKezhiLogic::dispose(-1);
        run(60);
    }
}

}  // namespace
}  // namespace Vorna
