/*
 * Spins the ferris wheel and the turntable, and explores the ruins that stand before the wheel.
 * The prize is settled in the save when a spin begins, so the tests compare it with the slot that
 * ends up on top, and also leave in the middle of a spin to see that it is still paid once. Slots
 * are found by subtracting the first reward's id, which needs the ids to follow the order of the
 * slots.
 */
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "tests/play/outings/Outings.h"

namespace play {
namespace {

constexpr const char* Spin = "UIWheel/okbtn";
constexpr int FirstWheelReward = 601;
constexpr int FirstTurntablePrize = 8001;

// The newest draw is the last of the history. Id 604, for example, is slot 604 - 601 = 3. The
// history must not be empty.
int lastWheelSlot(Game& game) {
    const SList<int> history = game.player()->wheel->rewards.value();
    return history.get(history.size() - 1) - FirstWheelReward;
}

/// Each slot faces outwards: its name, below its middle, lies on the line from its middle to the wheel's.
void expectSlotsFaceOutwards(Game& game) {
    const platform::Rect wheel = game.find("UIWheel/pan").rect;
    const auto middle = [](const platform::Rect& rect) {
        return std::pair(rect.x + rect.width / 2.0, rect.y + rect.height / 2.0);
    };
    const auto [wheelX, wheelY] = middle(wheel);
    for (int i = 0; i < 10; ++i) {
        const auto [slotX, slotY] = middle(game.find(fmt::format("UIWheel/pan/items/{}", i)).rect);
        const auto [nameX, nameY] = middle(game.find(fmt::format("UIWheel/pan/items/{}/title", i)).rect);
        const double towardsHub = std::atan2(wheelY - slotY, wheelX - slotX);
        const double towardsName = std::atan2(nameY - slotY, nameX - slotX);
        // Angles jump from pi to -pi, so their plain difference can be off by a full turn.
        // `std::remainder` folds it back: 3.1 and -3.1 differ by 6.2, which becomes about -0.08
        // and passes.
        EXPECT_NEAR(std::remainder(towardsName - towardsHub, 2 * std::numbers::pi), 0, 0.1) << "slot " << i;
    }
}

/// Its button appears when the server has told the season.
Game& openTurntable(Game& game) { return game.tap("LayerHouse/leftBtns/3").expect("UIWheel2"); }

TEST(FerrisWheel, StopsOnThePrizeThatItPays) {
    Game game;
    visit(game.startWith(&outfit), "motianlunbtn").gallery("UIWheel-new");
    for (int spin = 1; spin <= 4; ++spin) {
        // The second tap falls into the running spin and must not start another; the count below
        // would show it.
        game.tap(Spin).tap(Spin).until("BoardGetprops");
        EXPECT_EQ(game.player()->wheel->count, spin);
        EXPECT_EQ(slotAtTop(game, "UIWheel", 10), lastWheelSlot(game));
        expectSlotsFaceOutwards(game);
        // The history starts at the first draw, and shows three; the rest lie below the fold.
        closeRewards(game).expect("第1次探宝").expect(fmt::format("第{}次探宝", std::min(spin, 3))).wait(2500);
    }
    // With 49 diamonds the next spin is refused, and the count stays at 4.
    game.gallery("UIWheel").startWith([](PlayerData& save) { save.currency->currencys.put(2, "49"); });
    visit(game, "motianlunbtn").tap(Spin).expect("钻石不足");
    EXPECT_EQ(game.player()->wheel->count, 4);
}

TEST(FerrisWheel, ClosingDuringASpinOrItsVideoStillHandsThePrizeOver) {
    Game game({.size = "750x1624"});
    game.startWith([](PlayerData& save) {
        outfit(save);
        // All ten slots hold the same prize, so the sum to expect is known whichever slot is
        // drawn: 100 + 7 diamonds.
        auto& slots = save.wheel->rewardsInPan.emplace();
        SList<std::vector<int>> sevenDiamonds;
        sevenDiamonds.add({2, 2, 7});
        for (int i = 0; i < 10; ++i) slots.add(sevenDiamonds);
    });
    // Closing the screen cuts the spin short and brings the reward at once. The wait after it
    // outlasts the spin, to show that the prize does not come a second time.
    visit(game, "motianlunbtn").tap(Spin).tap("UIWheel/closebtn").expect("BoardGetprops");
    closeRewards(game).wait(4000).absent("BoardGetprops");
    EXPECT_EQ(game.text("TipsTopBar/top/text4"), std::to_string(StartingDiamonds + 7));

    // Quitting in the middle of a spin is as harmless.
    visit(game, "motianlunbtn").gallery("UIWheel-tall").tap(Spin);
    // After five spins the next one takes a video. The slow one is still playing when the screen
    // closes, and its spin must be counted and paid all the same.
    game.startWith([](PlayerData& save) { save.wheel->count = 5; });
    visit(game, "motianlunbtn").ad("slow").tap(Spin).tap("UIWheel/closebtn").until("BoardGetprops", 15'000);
    EXPECT_EQ(game.player()->wheel->count, 6);
}

TEST(Ruins, AreExploredInTurnAndThenGiveWayToTheWheel) {
    Game game;
    game.startWith([](PlayerData& save) {
        outfit(save);
        // This value makes the visit open the ruins in place of the wheel.
        save.wheel->qijishiReward = 1;
    });
    visit(game, "motianlunbtn").expect("UIQiji/cloud1");
    // The places open in order: the second cannot be tapped until the first has been explored.
    EXPECT_FALSE(game.find("UIQiji/do1btn").tappable);
    closeRewards(game.tap("UIQiji/do0btn")).absent("UIQiji/cloud1").wait(1500).gallery("UIQiji");
    closeRewards(game.tap("UIQiji/dobtn"));
    closeRewards(game.tap("UIQiji/do2btn")).absent("UIQiji").expect("UIWheel");
    EXPECT_EQ(diamonds(game), StartingDiamonds + 100);

    // With nothing left to explore, the screen is over before it has opened.
    game.startWith([](PlayerData& save) { save.wheel->qijishiReward = 1; });
    visit(game, "motianlunbtn").expect("UIWheel").absent("UIQiji");
    // The flag is cleared as well, so the ruins do not stand in the way on later visits.
    EXPECT_EQ(game.player()->wheel->qijishiReward, 0);
}

TEST(Turntable, StopsOnTheServersPrizeAndKeepsOneThatWasNotShown) {
    Game game;
    // The second button spends tickets, and a new player has none.
    openTurntable(game.startWith(&outfit)).gallery("UIWheel2").tap("UIWheel2/okbtn2").expect("数量不够").wait(2500);
    game.tap("UIWheel2/button2").expect("鸿运当头").gallery("UIWheel2Help").tap("UIWheel2Help/pan0/closebtn");

    game.tap("UIWheel2/okbtn").tap("UIWheel2/okbtn");
    // `rewardIDs` holds the prizes that are drawn but not yet handed over, so the id has to be
    // read before the reward board comes up.
    const int prize = game.player()->wheel2->rewardIDs.value().get(0);
    game.until("BoardGetprops");
    // Prize 8001 belongs to slot 0, and 8008 to the last of the eight.
    EXPECT_EQ(slotAtTop(game, "UIWheel2", 8), prize - FirstTurntablePrize);
    EXPECT_EQ(game.player()->wheel2->count, 1);

    closeRewards(game).expect("免费0次 视频2次").watch("UIWheel2/okbtn").tap("UIWheel2/closebtn");
    game.wait(4000).absent("BoardGetprops");
    // Unlike the ferris wheel, the turntable pays nothing when it is closed during a spin. The
    // prize stays in the list, and opening the turntable after a restart hands it over and empties
    // the list.
    EXPECT_EQ(game.player()->wheel2->rewardIDs.value().size(), 1);
    closeRewards(openTurntable(game.restart()));
    EXPECT_EQ(game.player()->wheel2->rewardIDs.value().size(), 0);

    closeRewards(game.away(31 * Day).tap("BoardOffline/button1"));
    game.tap("UIWheel2/okbtn").expect("活动结束");
    // The spin after the season's end is refused and not counted, which leaves the free one and
    // the one for the video.
    EXPECT_EQ(game.player()->wheel2->currentCount, 2);
}

TEST(Turntable, JoiningByAFriendsCodePaysOnceWithATicket) {
    Game game({.size = "750x1624"});
    openTurntable(game.startWith(&outfit)).gallery("UIWheel2-tall").tap("UIWheel2/addbtn").gallery("UIWheel2-team");
    game.tap("UIWheel2/copybtn").expect("已经复制到剪贴板");
    // The player's own code is typed first and must be turned down, without using up the one time
    // that a code can be entered.
    game.tap("UIWheel2/inputid").absent("UIWheel2/inputbg").type(game.text("UIWheel2/myid"));
    game.tap("UIWheel2/sendbtn").expect("不能使用自己的邀请码");
    closeRewards(game.tap("UIWheel2/inputid").type("7").tap("UIWheel2/sendbtn")).expect("奖励已领取");
    EXPECT_FALSE(game.find("UIWheel2/sendbtn").tappable);
    // Joining pays 50 diamonds besides the ticket.
    EXPECT_EQ(diamonds(game), StartingDiamonds + 50);

    game.wait(3000).tap("UIWheel2/tabbar0").expect("剩余次数：1").tap("UIWheel2/okbtn2");
    // The ticket pays for this spin, so the free one is still there afterwards.
    closeRewards(game).expect("剩余次数：0").expect("免费1次");
}

}  // namespace
}  // namespace play
