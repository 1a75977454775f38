/*
 * Opens the quest screen in a running game whose tutorial is skipped, and checks two edge cases: a
 * refresh that is still waiting when the screen closes, and a chest table that gives the progress
 * bar no length. The second test replaces the chest table and the player's points before the
 * screen is shown, then reads the widgets by name.
 */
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
        runToMainScreenWithoutTutorial();
    }
};

TEST_F(QuestScreen, ARefreshQueuedAsItClosesDoesNothing) {
    UIQuestLogic::show();
    run(60);
    ASSERT_EQ(UIQuestLogic::getViewCount(), 1);
    announce<EventQuestUpdateData>();
    // No frame runs between the announcement and this call, so the refresh comes due when the view
    // is already gone.
    UIQuestLogic::dispose(-1);
    run(60);
    EXPECT_EQ(UIQuestLogic::getViewCount(), 0);
}

// The daily tab has no chest, and the one weekly chest needs no points: no bar has any length to fill.
TEST_F(QuestScreen, ATabWithoutChestsShowsAnEmptyBarWhateverItsPointsAndAChestThatNeedsNoneSitsAtTheStart) {
    const auto chest = make<GRewardActivityConfig>();
    chest->id = 6;
    chest->mailType = QuestSystem::weekly;
    // Taken from the loaded table, so it must be read before setGDic() below puts the new table in
    // its place.
    chest->rewardActivity = GRewardActivityConfig::getG(6)->rewardActivity;
    GRewardActivityConfig::Dic chests;
    chests.put(chest->id, chest);
    GRewardActivityConfig::setGDic(std::move(chests));
    GPlayer::data->quest->type2activity.put(QuestSystem::daily, 30);
    UIQuestLogic::show();
    run(60);
    const Ref<ui::Component> content = GameC::widget->views().back()->component()->getChild("main").as<ui::Component>();
    const Ref<ui::Gauge> bar = content->getChild("p0").as<ui::Gauge>();
    // The value is not cut to the maximum: 30 points stand on a bar of length 0.
    EXPECT_EQ(std::pair(bar->max(), bar->value()), std::pair(0.0, 30.0));

    content->getController("c1")->setSelectedIndex(1);
    run(60);
    const Ref<ui::Component> track = content->getChild("boxlist").as<ui::Component>();
    ASSERT_EQ(track->numChildren(), 1);
    const Ref<ui::Widget> placed = track->getChildAt(0);
    // A chest is placed by its centre, so half its width is added before comparing with the start
    // of the bar.
    EXPECT_FLOAT_EQ(placed->x() + placed->width() / 2, 0);
    EXPECT_EQ(bar->max(), 0);
}

}  // namespace
}  // namespace Vorna
