#include "tests/support/game/RunningGame.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/economy/quest/UIQuestLogic.h"

namespace Vorna {
namespace {

struct QuestScreen : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreen();
        GameC::widget->removeAll({EnumViewType::Top});  // the tutorial
    }
};

TEST_F(QuestScreen, ARefreshQueuedAsItClosesDoesNothing) {
    UIQuestLogic::show();
    run(60);
    ASSERT_EQ(UIQuestLogic::getViewCount(), 1);
    announce<EventQuestUpdateData>();
    UIQuestLogic::dispose(-1);
    run(60);
    EXPECT_EQ(UIQuestLogic::getViewCount(), 0);
}

}  // namespace
}  // namespace Vorna
