/*
 * Plays the pavilion, whose halls open on fixed weekdays and keep their own attempts. The first
 * win at a difficulty is fought in the battle view and opens the sweep, after which a tap on the
 * same button pays at once. Tests move the clock to reach other days, and compare diamonds, the
 * hall's count and the books in the bag to see what was charged and paid.
 */
#include "tests/play/side-battles/Challenger.h"

using namespace play;

namespace {

constexpr const char* Building = "LayerLife/qian/wudaogebtn";
constexpr const char* Easy = "UIWudaoge/main/tiaozhanlist/0/tiaozhanbtn";
constexpr const char* Normal = "UIWudaoge/main/tiaozhanlist/1/tiaozhanbtn";
constexpr const char* HallName = "UIWudaoge/main/namelb";
constexpr const char* Fight = "UIWudaoge/2/tiaozhanbtn";
constexpr const char* LeaveFight = "UIWudaoge/2/backbtn";
constexpr int Claw = 1, ClawBook = 1501;

// Marks two attempts as used today in the claw's hall, so the next one costs 30 diamonds.
void spendFreeAttempts(PlayerData& save) {
    save.wudaoge->timeid = FirstDay;
    save.wudaoge->typecount.emplace().put(Claw, 2);
}

}  // namespace

TEST(Pavilion, AHallIsFoughtAndThenSweptOnItsWeekday) {
    Game game;
    startInCity(game, 20, 100).tap(Building).expect("周一,周四,周日开放");
    EXPECT_EQ(game.text(HallName), "鹰扬堂");
    EXPECT_FALSE(game.find(Normal).tappable);

    closeRewards(game.tap(Easy).tap(Fight)).expect("扫荡").wait(2000).gallery("UIWudaoge");
    EXPECT_TRUE(game.find(Normal).tappable);
    EXPECT_EQ(diamondsSpentBy(game, [&] { game.tap(Easy); }), 0);
    // The popup is closed while the arguments are evaluated, before the diamonds are first read.
    // This third attempt is the paid one; with the video's it makes four, at 2 books each.
    EXPECT_EQ(diamondsSpentBy(closeRewards(game), [&] { game.tap(Easy); }), 30);
    closeRewards(closeRewards(game).watch(Easy)).tap(Easy).expect("没有次数");
    EXPECT_EQ(held(game, ClawBook), 8);

    game.tap("清风堂").expect("免费2次 钻石1次 广告1次");
    game.tap("撼山堂").expect("周二,周五,周日开放").absent("今日剩余次数").wait(2000).gallery("UIWudaoge-closed");
    EXPECT_FALSE(game.find(Easy).tappable);

    // Counted from a Monday, one day on is Tuesday, when the second hall is open, and two more
    // make Thursday, when the first is open again with its attempts restored and its sweep kept.
    returnLater(game, 1 * Day).tap(Building);
    EXPECT_EQ(game.text(HallName), "撼山堂");
    returnLater(game, 2 * Day).tap(Building).expect("免费2次 钻石1次 广告1次").expect("扫荡");
    EXPECT_EQ(held(game, ClawBook), 8);
}

TEST(Pavilion, AnAbandonedBattleIsNotRefundedAndARunningOneIsNotChargedAgain) {
    Game game({.size = "750x1624"});
    startInCity(game, 6, 70, &spendFreeAttempts).tap(Building).gallery("UIWudaoge-tall");
    EXPECT_EQ(diamondsSpentBy(game, [&] { game.tap(Easy).tap(LeaveFight); }), 30);
    EXPECT_EQ(game.player()->wudaoge->typecount->get(Claw), 2);

    // Of 70 diamonds, 30 went on the battle left before its fight and 30 go here. Coming back to
    // the running fight must cost nothing, and only this fight raises the count to 3.
    game.tap(Easy).tap(Fight).tap(HousePage).tap(CityPage).tap(Building);
    EXPECT_EQ(diamondsSpentBy(game, [&] { game.tap(Easy).expect(LeaveFight).absent(Fight); }), 0);
    closeRewards(game.gallery("UIWudaoge-fight"));
    EXPECT_EQ(game.player()->wudaoge->typecount->get(Claw), 3);
    EXPECT_EQ(held(game, ClawBook), 2);
}

TEST(Pavilion, AWinThatEndsPastMidnightIsPaidOnceAndNotAgainAfterARestart) {
    Game game;
    startInCity(game, 20, 0).tap(Building).tap(Easy).tap(Fight).wait(3000);
    closeRewards(game.away(14 * Hour).until("BoardOffline").back());
    const int books = held(game, ClawBook);
    EXPECT_GT(books, 0);

    // The greeting is closed by hand, since skipGreeting would also close a second rewards popup
    // and hide it.
    for (const int64_t later : {int64_t{5}, 2 * Hour}) {
        game.restart(later).wait(3000);
        if (game.sees("BoardOffline")) game.back().wait(1000);
        game.absent(RewardPopup).tap(CityPage).tap(Building).wait(3000).absent(RewardPopup);
        EXPECT_EQ(held(game, ClawBook), books);
    }
}

TEST(Pavilion, AFightInTheHallAtEitherHeight) {
    for (const char* size : {"750x1334", "750x1624"}) {
        Game game({.size = size});
        startInCity(game, 20, 100).tap(Building).tap(Easy).tap(Fight).until("1回合").wait(1500);
        // Both pictures are of one fight, 400 ms apart, and the size in their names keeps the two
        // screens' pictures apart.
        game.gallery(std::string("UIWudaoge-fighting-") + size).wait(400);
        game.gallery(std::string("UIWudaoge-kungfu-") + size);
    }
}
