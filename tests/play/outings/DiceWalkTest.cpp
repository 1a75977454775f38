/*
 * Rolls the die on the bus board and follows the car to the cell that pays. A roll is saved as a
 * pending number of steps in `busMoveNum`, which goes back to 0 when the car arrives, and the
 * tests use this to leave a trip halfway and take it up again. `resume` builds such a trip
 * directly, without depending on the die.
 */
#include <fmt/format.h>

#include "tests/play/outings/Outings.h"

namespace play {
namespace {

constexpr const char* Roll = "BoardBus/threeBtn";
constexpr const char* Close = "BoardBus/button1";

std::string cell(int id) { return fmt::format("BoardBus/map/grid{}", id); }

/// Opens the board on a move that was left unfinished. The first visit of a day would put the car back on cell 0.
Game& resume(Game& game, int from, int steps, int forward = 1, int back = 1) {
    visit(game.startWith(&outfit), "busbtn");
    // This edit goes onto the save that the first visit left behind, so the outfit is kept and the
    // day's reset is already over.
    game.startWith([=](PlayerData& save) {
        save.bus->buspos = from;
        save.bus->busMoveNum = steps;
        save.bus->frontnum = forward;
        save.bus->backnum = back;
    });
    return visit(game, "busbtn");
}

TEST(DiceWalk, RollsAreFreeThenBoughtAndTheCarStopsOnTheCellThatPays) {
    Game game;
    visit(game.startWith(&outfit), "busbtn").expect("酒仙葫芦藏品升到").expect("免费6次").gallery("BoardBus");
    for (int roll = 1; roll <= 6; ++roll) {
        game.tap(Roll);
        // The button is locked while the car drives, so a second roll cannot overlap the first.
        EXPECT_FALSE(game.find(Roll).tappable);
        EXPECT_THAT(game.player()->bus->busMoveNum, testing::AllOf(testing::Ge(1), testing::Le(5)));
        if (roll == 1) game.wait(700).gallery("BoardBus-die");
        game.wait(5000);

        // Fetched after the wait, when the walk is over: the roll is counted, no steps are left
        // and `buspos` is the cell of arrival.
        const Ref<SDBusData> walk = game.player()->bus;
        EXPECT_EQ(walk->busnum, roll);
        EXPECT_EQ(walk->busMoveNum, 0);
        game.expect(cell(walk->buspos) + "/marker");
        const std::string amount = cell(walk->buspos) + "/text1";
        // Only amounts that begin with a digit can be compared with the reward; other cells show
        // words. The cast is needed because `std::isdigit` is undefined for negative values, which
        // the bytes of Chinese text can be as plain `char`.
        if (game.sees(amount) && std::isdigit(static_cast<unsigned char>(game.text(amount).front()))) {
            EXPECT_EQ(game.text("BoardGetprops/list1/0/text2"), game.text(amount));
        }
        // Cell 0 hands nothing over, so there is no reward board to close there.
        if (walk->buspos != 0) closeRewards(game);
    }
    game.wait(3000);
    const int before = diamonds(game);
    game.tap(Roll);
    EXPECT_EQ(diamonds(game), before - 45);

    game.startWith([](PlayerData& save) {
        save.bus->busMoveNum = 0;
        // One diamond less than the 45 that the seventh roll cost. The refused roll must leave
        // `busnum` at 7.
        save.currency->currencys.put(2, "44");
    });
    visit(game, "busbtn").tap(Roll).expect("钻石不足");
    EXPECT_EQ(game.player()->bus->busnum, 7);
    closeRewards(game.restart(Day).tap("BoardOffline/button1"));
    visit(game, "busbtn").expect("免费6次").expect(cell(0) + "/marker");
}

TEST(DiceWalk, AStepCellDrivesOnAndEveryCellOfItsDirectionShowsTheNewCount) {
    Game game({.size = "750x1624"});
    // Round the corner to the forward cell 3, and on by its 3 to the treasure cell 6. The landing draws the count
    // anew: on this seed it draws another, so a cell still showing 3 is caught.
    constexpr int pushed = 3;
    // The board is a ring of 16 cells: 14 + 5 = 19 comes round to cell 3.
    resume(game, 14, 5, pushed).expect(fmt::format("前进{} 步", pushed)).until("BoardGetprops");
    const Ref<SDBusData> walk = game.player()->bus;
    EXPECT_EQ(walk->buspos, 3 + pushed);
    EXPECT_NE(walk->frontnum, pushed);
    EXPECT_LE(walk->frontnum, 4);
    for (const int id : {3, 13}) EXPECT_EQ(game.text(cell(id) + "/text2"), fmt::format("前进{} 步", walk->frontnum));
    closeRewards(game).wait(1500).gallery("BoardBus-tall");

    // Two steps from cell 6 reach cell 8, which sends the car back by 4, to cell 4.
    resume(game, 6, 2, 1, 4).until("BoardGetprops");
    EXPECT_EQ(game.player()->bus->buspos, 4);
}

TEST(DiceWalk, ATripThatIsInterruptedIsDrivenAgainAndPaysOnce) {
    Game game;
    // Five cells on lies a reward of diamonds.
    resume(game, 2, 5).tap(Close).wait(3000).absent("BoardGetprops");
    // The position is saved on arrival only, so closing the board on the way leaves the car on
    // cell 2 with its steps still pending.
    EXPECT_EQ(game.player()->bus->buspos, 2);
    closeRewards(visit(game, "busbtn")).tap(Close);
    // Opening the board once more must neither drive nor pay again: the car stays on 2 + 5 = 7,
    // and the 10 diamonds are there once.
    visit(game, "busbtn").wait(3000).absent("BoardGetprops");
    EXPECT_EQ(game.player()->bus->buspos, 7);
    EXPECT_EQ(diamonds(game), StartingDiamonds + 10);

    game.tap(Roll).tap("UIMain/button1").wait(3000).absent("BoardBus");
    EXPECT_GT(game.player()->bus->busMoveNum, 0);
    visit(game, "busbtn").wait(4000);
    EXPECT_EQ(game.player()->bus->busMoveNum, 0);
    // The trip built by `resume` was never rolled, and driving a trip again is not a roll, so the
    // count is 1.
    EXPECT_EQ(game.player()->bus->busnum, 1);
}

TEST(DiceWalk, AVideoThatOutlastsTheBoardStillBuysItsRoll) {
    Game game;
    // After 10 rolls the next one is bought with a video. The day's first visit comes before the
    // edit, as in `resume`.
    visit(game.startWith(&outfit), "busbtn").startWith([](PlayerData& save) { save.bus->busnum = 10; });
    visit(game, "busbtn").ad("slow").tap(Roll).tap(Close).wait(12'000);
    EXPECT_EQ(game.player()->bus->busnum, 11);
    // The roll is counted and its steps are saved although the board is gone; they wait for the
    // next visit.
    EXPECT_GT(game.player()->bus->busMoveNum, 0);
}

}  // namespace
}  // namespace play
