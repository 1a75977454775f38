/*
 * Plays the practice page: kungfus are learnt, raised for gold or after a wait, and left alone
 * when none is trained. Each test starts from a `Household`, works the buttons named below, and
 * checks the screen and the saved player. Gold is compared with some slack, because battles go on
 * earning while a test runs.
 */
#include "tests/play/house/Household.h"

namespace play {
namespace {

constexpr const char* PaidLevel = "LayerHouse/button5";
constexpr const char* FreeLevel = "LayerHouse/button6";
constexpr const char* Learn = "LayerHouse/button7";
constexpr int64_t Fortune = 1'000'000'000'000'000;

/// The gold that the player has paid, less the little that the battles bring in meanwhile.
int64_t spentOf(Game& game, int64_t atFirst) { return atFirst - balance(game, Household::Gold); }

TEST(Practice, AKungfuIsPaidAndLearntWhenItsBoardCloses) {
    Game game;
    game.startWith(Household{.kungfu = 2, .level = 0, .gold = 900});
    // Read while the button still offers the kungfu; once it is learnt, the paid level button
    // takes its place.
    const int price = std::stoi(game.text(Learn));
    game.until("LayerHouse/itemhouse/5", 60'000).gallery("LayerHouse-locked");
    // A kungfu still to learn shows its level like any other, and no words of its own.
    EXPECT_EQ(game.text("LayerHouse/text1"), "1级");
    game.absent("未习得").absent("秘籍已在手");
    game.tap(Learn).wait(400).gallery("BoardUnlockKungfu").expect("20%几率");
    EXPECT_EQ(levelOf(game, 2), 0);

    // The balance is taken with the board still open, since the payment and the new level both
    // come when it closes.
    const int64_t before = balance(game, Household::Gold);
    game.back().untilGone("BoardUnlockKungfu").expect(PaidLevel);
    EXPECT_EQ(levelOf(game, 2), 1);
    // Battle income can hide part of the payment, so half the price either way is accepted.
    EXPECT_NEAR(spentOf(game, before), price, price / 2);
}

TEST(Practice, AKungfuWaitsForItsTowerFloor) {
    Game game;
    // With 23 floors, `Household` writes index 23 and stage 24, one floor short of what the kungfu
    // needs. The gold is ample, so only the tower can refuse.
    game.startWith(Household{.kungfu = 16, .level = 0, .floors = 23, .gold = Fortune});
    game.tap(Learn).gallery("BoardUnlockFailure").expect("通关声望塔24层").expect("当前声望塔层数:24层");
    // A tap on its dim leaves it, and the back key closes it.
    game.tap({375, 1250}).expect("BoardUnlockFailure").back().absent("BoardUnlockFailure");
    game.tap(Learn).tap("前往").untilGone("BoardUnlockFailure");
    EXPECT_EQ(levelOf(game, 16), 0);
    // Income may have raised the balance, which makes the amount spent negative; a positive one
    // would mean that the refused tap cost gold.
    EXPECT_LE(spentOf(game, Fortune), 0);
}

TEST(Practice, ALevelIsBoughtOrWaitedFor) {
    Game game;
    game.startWith(Household{.kungfu = 12, .floors = 25});
    // This household has no gold, so the paid button is shown but cannot be used.
    EXPECT_FALSE(game.find(PaidLevel).tappable);

    // The level arrives although the player leaves the page while the effect plays.
    game.startWith(Household{.kungfu = 12, .floors = 25, .gold = Fortune});
    game.tapNow(PaidLevel).tapNow("UIMain/button5").until("BoardUplevelKungfu").wait(500).gallery("BoardUplevelKungfu");
    EXPECT_EQ(levelOf(game, 12), 2);
    EXPECT_GT(spentOf(game, Fortune), 0);

    // Putting the start of the training back by a day stands in for the wait. The save is edited
    // between `quit` and `start`, while no game is running on it.
    game.quit().editSave([](PlayerData& save) { save.martial->kungfudatas.get(12)->time -= Day * 1000; }).start();
    // Measured anew after the restart, so that the level bought earlier does not count against the
    // free one.
    const int64_t before = balance(game, Household::Gold);
    game.until(FreeLevel).absent("功行圆满").gallery("LayerHouse-ready");
    game.tap(FreeLevel).tap("BoardUplevelKungfu/button1").until(PaidLevel);
    EXPECT_EQ(levelOf(game, 12), 3);
    EXPECT_LE(spentOf(game, before), 0);
}

TEST(Practice, TheLastLevelLeadsToTheNextKungfu) {
    Game game;
    // Level 5 is the last of kungfu 1, so one purchase from level 4 finishes it and the page moves
    // on to kungfu 2.
    game.startWith(Household{.level = 4, .gold = Fortune}).tap(PaidLevel).until("BoardUplevelKungfu");
    EXPECT_EQ(game.text("BoardUplevelKungfu/text1"), "狸猫爪");
    EXPECT_EQ(game.text("LayerHouse/text7"), "连环拳");
    game.expect(Learn);
}

TEST(Practice, TheLastKungfuStaysAtItsHighestLevel) {
    Game game;
    game.startWith(Household{.house = 7, .kungfu = 50, .level = 29, .floors = 90, .gold = Fortune});
    // With no kungfu after it, the line of the next kungfu stays empty.
    game.tap(PaidLevel)
        .tap("BoardUplevelKungfu/button1")
        .until(PaidLevel)
        .gallery("LayerHouse-last")
        .absent("天下武学");
    EXPECT_FALSE(game.find(PaidLevel).tappable);
    // Even 300 days of waiting must not offer a free level beyond the highest.
    game.quit().editSave([](PlayerData& save) { save.martial->kungfudatas.get(50)->time -= 300 * Day * 1000; }).start();
    EXPECT_FALSE(game.find(FreeLevel).tappable);
    EXPECT_EQ(game.player()->martial->curKungfu, 50);
}

TEST(Practice, ASaveThatTrainsNothingGoesOnTrainingNothing) {
    Game game;
    // With -1 the loop in `Household` stores no kungfu at all, and `curKungfu` itself becomes -1.
    game.startWith(Household{.kungfu = -1, .floors = 25, .gold = Fortune});
    game.wait(3000).gallery("LayerHouse-untrained");
    for (const auto& [button, screen] :
         {std::pair{"LayerHouse/topBtns/1", "BoardManual"}, std::pair{"LayerHouse/rightBtns/1", "LayerRole"},
          std::pair{"LayerHouse/rightBtns/3", "UIJinjie"}}) {
        game.tap(button).until(screen).wait(1500).gallery(std::string(screen) + "-untrained");
        // A restart brings the main screen back, so the next button is tapped from the same place
        // as the first.
        game.restart();
    }
    game.restart(Day);
    const Ref<PlayerData> after = game.player();
    EXPECT_EQ(after->martial->curKungfu, -1);
    // A record for kungfu 1 may have come into being over the day, but it must not have gathered
    // experience.
    EXPECT_TRUE(after->martial->kungfudatas.get(1) == nullptr || after->martial->kungfudatas.get(1)->exp == 0);
}

}  // namespace
}  // namespace play
