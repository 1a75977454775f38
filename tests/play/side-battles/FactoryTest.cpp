/*
 * Plays the factory's side battle through its screen, each test on a new Game whose save sets the
 * kungfus, the diamonds and at times the attempts already used. A tap on Start begins a fight,
 * closeRewards waits for the popup that ends it, and the result is read from the essence in the
 * bag and the count in the save. enterFactory needs the city page on screen, so a test that
 * restarts the game taps CityPage first.
 */
#include "tests/play/side-battles/Challenger.h"

using namespace play;

namespace {

constexpr const char* Start = "UIFeiQiGongChang/okbtn";
constexpr const char* FirstLevel = "UIFeiQiGongChang/feiqiGongchangLevel/0";
constexpr const char* SecondLevel = "UIFeiQiGongChang/feiqiGongchangLevel/1";
constexpr int Essence = 1801;

/// It stands at the far end of the street.
Game& enterFactory(Game& game) {
    for (int i = 0; i < 2; ++i) game.drag({700, 300}, {50, 300});
    return game.wait(1000).tap("LayerLife/qian/gcbtn");
}

}  // namespace

TEST(Factory, PaysForEachFifthAndOpensTheNextLevelOnlyForAWin) {
    Game game;
    enterFactory(startInCity(game, 12, 0));
    EXPECT_FALSE(game.find(SecondLevel).tappable);
    game.tap("UIFeiQiGongChang/jianglibtn").expect("造成敌方血量损失：100%").gallery("UIfqgcyulan");
    game.tap("UIfqgcyulan/pan0/closebtn").tap("规则").expect("工坊守卫").tap("UIPanel4/pan0/pan0/closebtn");

    game.tap(Start)
        .wait(300)
        .gallery("UIFeiQiGongChang-opening")
        .until("剩余回合数:3", LongestFight)
        .gallery("UIFeiQiGongChang-fight");
    closeRewards(game).expect("免费1次");
    // A win pays 5, as the next test shows, so 1 to 4 means that twelve kungfus did part of the
    // damage and were paid for that part.
    EXPECT_THAT(held(game, Essence), testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_FALSE(game.find(SecondLevel).tappable);
}

TEST(Factory, AttemptsAreFreeThenBoughtThenWatchedAndReturnAtMidnight) {
    Game game;
    enterFactory(startInCity(game, 40, 100));
    const std::string firstPower = game.text("推荐战力");
    closeRewards(game.tap(Start)).wait(2000).gallery("UIFeiQiGongChang");
    // The levels are told apart by their pictures; only the chosen one's power is written under them.
    game.absent("木作坊").absent("锻铁坊");
    EXPECT_EQ(held(game, Essence), 5);
    EXPECT_NE(game.text("推荐战力"), firstPower);

    // The win has moved the choice to the second level, so the first is chosen again before each
    // further fight. Two free fights, one for 100 diamonds and one for a video then give 4 * 5 =
    // 20.
    closeRewards(game.tap(FirstLevel).tap(Start)).tap(FirstLevel);
    EXPECT_EQ(diamondsSpentBy(game, [&] { game.tap(Start); }), 100);
    closeRewards(game).tap(FirstLevel);
    closeRewards(game.watch(Start)).tap(Start).expect("没有次数");
    EXPECT_EQ(game.player()->feiQiGongChang->difficulty, 1);
    EXPECT_EQ(held(game, Essence), 4 * 5);

    enterFactory(returnLater(game, 14 * Hour)).expect("免费2次 钻石1次 广告1次");
}

TEST(Factory, ABattleOutlastsItsScreenAndIsPaidForOnce) {
    Game game({.size = "750x1624"});
    enterFactory(startInCity(game, 12, 300, [](PlayerData& save) {
        save.feiQiGongChang->timeid = FirstDay;
        save.feiQiGongChang->count = 2;
    })).gallery("UIFeiQiGongChang-tall");
    // With two attempts used, the next costs 100. The 300 diamonds would cover three charges, so
    // the zero further down cannot come from an empty purse.
    EXPECT_EQ(diamondsSpentBy(game, [&] { game.tap(Start).wait(1500).tap({68, 1414}); }), 100);
    EXPECT_EQ(game.player()->feiQiGongChang->count, 2);

    // The page is left while the gate is still opening.
    game.tap(Start).tap(HousePage).tap(CityPage).tap("LayerLife/qian/gcbtn");
    EXPECT_EQ(diamondsSpentBy(game, [&] { game.tap(Start); }), 0);
    closeRewards(game).expect("免费0次 钻石0次 广告1次");
    EXPECT_EQ(game.player()->feiQiGongChang->count, 3);
}

TEST(Factory, AWinThatEndsPastMidnightIsPaidOnceAndNotAgainAfterARestart) {
    Game game;
    enterFactory(startInCity(game, 40, 0)).tap(Start).wait(3000);
    closeRewards(game.away(14 * Hour).until("BoardOffline").back());
    EXPECT_EQ(held(game, Essence), 5);
    game.expect("免费2次 钻石1次 广告1次");

    // skipGreeting would also close a second rewards popup and so hide it. Here only the greeting
    // is closed, and the popup must stay absent.
    for (const int64_t later : {int64_t{5}, 2 * Hour}) {
        game.restart(later).wait(3000);
        if (game.sees("BoardOffline")) game.back().wait(1000);
        enterFactory(game.absent(RewardPopup).tap(CityPage)).wait(3000).absent(RewardPopup);
        EXPECT_EQ(held(game, Essence), 5);
    }
}
