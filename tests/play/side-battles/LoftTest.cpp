/*
 * Plays the loft, where a run climbs ten floors of one difficulty and a buff card is chosen before
 * a floor's fight. The building opens the entry list when no run is on and the run's map when
 * there is one, and many checks rest on which of the two appears. onFloor writes a run into the
 * save before the game starts, beginFloor plays up to the start of a fight, and closeRewards waits
 * for its win. Stones in the bag show how often a floor was paid.
 */
#include <fmt/format.h>

#include <map>

#include "tests/play/side-battles/Challenger.h"

using namespace play;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

namespace {

constexpr const char* Building = "LayerLife/qian/baozenggebtn";
constexpr const char* FirstCard = "UILouBuffSelect/alist/0";
// The battle view is the child that the map adds after its own.
constexpr const char* Fight = "UILou/5/tiaozhanbtn";
constexpr const char* LeaveFight = "UILou/5/backbtn";
constexpr int EnhanceStone = 1401, AdvanceStone = 1402;
constexpr int64_t UntilMidnight = 14 * Hour;

// Difficulties count from 1 and the list from 0, so attempt(2) is the button in list/1.
std::string attempt(int difficulty) { return fmt::format("UILouEnter/main/list/{}/tiaozhanbtn", difficulty - 1); }

std::string floorButton(int number) { return fmt::format("UILou/guankas/{}/tzbtn", number - 1); }

// The lambda outlives this call, so it captures both numbers by value. The hp it sets must differ
// from 0, which the tests below read as a lost run.
Callback<void(PlayerData&)> onFloor(int difficulty, int number) {
    return [=](PlayerData& save) {
        save.battleLou->timeid = FirstDay;
        save.battleLou->difficulty = difficulty;
        save.battleLou->level = number;
        save.battleLou->hp = -1;
    };
}

// Needs the map on screen and a floor whose card is still to be chosen. Once it is chosen, the
// floor opens the battle view at once and FirstCard never comes.
Game& beginFloor(Game& game, int number) { return game.tap(floorButton(number)).tap(FirstCard).tap(Fight); }

/// Each cell of the rewards popup, by its picture.
std::map<std::string, std::string> rewardsShown(Game& game) {
    // Cells are read from index 0 until one is missing, and the popup is left open for the caller
    // to close. Texts of cells with the same picture are joined, not added: two cells of "10"
    // would read "1010", so a reward split over cells cannot pass for one of "20".
    std::map<std::string, std::string> shown;
    game.until(RewardPopup).wait(600);
    for (int i = 0; game.sees(fmt::format("{}/list1/{}", RewardPopup, i)); ++i) {
        const std::string cell = fmt::format("{}/list1/{}", RewardPopup, i);
        shown[game.text(cell + "/loader1")] += game.text(cell + "/text2");
    }
    return shown;
}

}  // namespace

TEST(Loft, ARunClimbsThroughBuffCardsToTheTop) {
    Game game;
    startInCity(game, 20, 150).tap(Building);
    EXPECT_FALSE(game.find(attempt(2)).tappable);
    // Before the first floor the list of the run's cards is empty, and says nothing.
    game.tap(attempt(1)).absent("UILouEnter").tap("UILou/allbufbtn").until("UILouBuffs").absent("还没有加持");
    game.absent("点击任意处").gallery("UILouBuffs-empty").tap({375, 800});

    game.tap(floorButton(1)).gallery("UILouBuffSelect").absent("效果可以叠加");
    // The first new hand takes 100 of the 150 diamonds. The 50 left are too few for the second.
    EXPECT_EQ(diamondsSpentBy(game, [&] { game.tap("换一批"); }), 100);
    game.tap("换一批").expect("钻石不足");
    game.ad("skip").watch("全都要").expect("UILouBuffSelect");
    game.ad("watch").watch("全都要").until(Fight).wait(500).gallery("UILou-fight");
    EXPECT_THAT(game.player()->battleLou->buffLevel->get(1), SizeIs(3));

    // Backing out keeps the cards, so the floor deals no second hand.
    game.tap(LeaveFight).tap(floorButton(1)).absent("UILouBuffSelect").tap(Fight);
    closeRewards(game);
    // Floor 1 is already won, so nine remain. Closing the rewards of the tenth ends the run and
    // brings back the entry.
    for (int number = 2; number <= 10; ++number) {
        if (number == 7) game.wait(2000).gallery("UILou").tap("UILou/allbufbtn").gallery("UILouBuffs").tap({375, 800});
        closeRewards(beginFloor(game, number));
    }
    game.until("UILouEnter").absent("UILou");
    EXPECT_EQ(held(game, EnhanceStone), 10);
    EXPECT_EQ(held(game, AdvanceStone), 2);
    EXPECT_THAT(*game.player()->battleLou->wins, ElementsAre(1));
    game.expect("扫荡");
    EXPECT_TRUE(game.find(attempt(2)).tappable);
}

TEST(Loft, SweepsSpendTheDaysAttemptsAndLeaveNoRunBehind) {
    Game game;
    startInCity(game, 20, 0, [](PlayerData& save) {
        // Both difficulties count as cleared, so a tap on either pays at once without a fight.
        save.battleLou->wins = save.battleLou->noFirstPlay = SList<int>{1, 2};
    });
    game.tap(Building).gallery("UILouEnter");
    // Opening the building again must show the entry, not a map, which proves that the sweep began
    // no run.
    closeRewards(game.tap(attempt(1))).tap("UILouEnter/pan0/closebtn").tap(Building).expect("UILouEnter");
    // One cell for each kind of stone, with what all ten floors gave.
    EXPECT_THAT(rewardsShown(game.tap(attempt(2))),
                ElementsAre(Pair("ui://Common/item_advance_stone", "2"), Pair("ui://Common/item_enhance_stone", "20")));
    closeRewards(game);
    // 10 from the first difficulty and 20 from the second. The watched video below adds another
    // 10, while the skipped one adds nothing.
    EXPECT_EQ(held(game, EnhanceStone), 30);
    game.ad("skip").watch(attempt(1)).absent(RewardPopup);
    closeRewards(game.ad("watch").watch(attempt(1)));
    game.tap(attempt(1)).expect("没有次数");
    EXPECT_EQ(held(game, EnhanceStone), 40);

    returnLater(game, UntilMidnight).tap(Building).expect("免费2次 钻石0次 广告1次");
}

TEST(Loft, TheEntryOpensAtItsFirstDifficultyWhateverHasBeenCleared) {
    Game game;
    startInCity(game, 20, 0, [](PlayerData& save) {
        save.battleLou->wins = save.battleLou->noFirstPlay = SList<int>{1, 2, 3, 4, 5, 6};
    });
    game.tap(Building).until(attempt(1)).absent("青竹楼");
    EXPECT_TRUE(game.find(attempt(1)).tappable);
}

TEST(Loft, ALossEndsTheRunWhetherOrNotItIsWatched) {
    for (const bool isWatched : {true, false}) {
        Game game({.size = "750x1624"});
        startInCity(game, 1, 0, onFloor(isWatched ? 6 : 4, 5))
            .tap(Building)
            .gallery(isWatched ? "UILou-stars" : "UILou-sands");
        beginFloor(game, 5);
        // The player leaves during the fight. The building must still show the run's map until the
        // loss closes it.
        if (!isWatched) game.tap(HousePage).tap(CityPage).tap(Building).expect("UILou");
        game.until("UILouEnter", LongestFight).wait(500).absent("UILou").gallery("UILouEnter-tall");
        EXPECT_EQ(game.player()->battleLou->hp, 0);
        EXPECT_EQ(held(game, EnhanceStone), 0);
    }
}

TEST(Loft, AFlyingCardTakesNoTapAndIsKeptWhenTheMapCloses) {
    Game game;
    startInCity(game, 20, 0, onFloor(1, 1)).tap(Building).tap(floorButton(1));
    // The two taps on the cards' row come 50 ms after the choice, and the page is left 50 ms after
    // those, while the card is still in flight. One card must be kept: neither none nor two.
    game.tapNow(FirstCard).wait(50).tapNow({130, 620}).tapNow({375, 620}).wait(50).tapNow(HousePage).wait(2000);
    EXPECT_THAT(game.player()->battleLou->buffLevel->get(1), SizeIs(1));
    game.tap(CityPage).tap(Building).tap(floorButton(1)).expect(Fight);
}

TEST(Loft, NoFloorPaysTwiceAfterARestartOrPastMidnight) {
    Game game;
    startInCity(game, 1, 0, onFloor(1, 1)).tap(Building);
    // LeaveFight without Fight means that the battle view shows the fight already running, not a
    // new one waiting to be started.
    beginFloor(game, 1).tap(HousePage).tap(CityPage).tap(Building).tap(floorButton(1)).absent(Fight).expect(LeaveFight);
    closeRewards(game);
    returnLater(game, 5).tap(Building).absent(floorButton(1)).expect(floorButton(2));
    EXPECT_EQ(held(game, EnhanceStone), 1);

    // The battle view is open before midnight, but its fight begins only after it. That fight
    // still pays its one stone, and the next tap on the map leads to the entry.
    game.tap(floorButton(2)).tap(FirstCard).until(Fight);
    closeRewards(skipGreeting(game.away(UntilMidnight)).tap(Fight));
    game.tap(floorButton(1)).expect("UILouEnter").absent("UILou");
    EXPECT_EQ(held(game, EnhanceStone), 2);
}

TEST(Loft, ALossStillOnItsWayWhenTheNextRunBeginsLeavesThatRunOnItsMap) {
    Game game;
    startInCity(game, 20, 0, onFloor(6, 5)).tap(Building);
    beginFloor(game, 5);
    // The banner comes two seconds after the last blow; by then the player has left and begun again.
    for (int64_t waited = 0; game.player()->battleLou->hp != 0 && waited < LongestFight; waited += 100) game.wait(100);
    game.tap(LeaveFight).tap(floorButton(5)).tap(attempt(1)).until(floorButton(1));
    // Three seconds outlast the banner's two, so the old loss has had its chance to close the new
    // map.
    game.wait(3000).expect(floorButton(1)).absent("UILouEnter");
    EXPECT_EQ(game.player()->battleLou->difficulty, 1);
    game.tap(floorButton(1)).expect(FirstCard);
}

TEST(Loft, AFightLeftRunningPastMidnightIsShownAgainByTheBuilding) {
    Game game;
    startInCity(game, 1, 0, onFloor(1, 1)).tap(Building);
    beginFloor(game, 1).tap(HousePage);
    // The run of the day before is still on its map, because its fight has not ended.
    skipGreeting(game.away(UntilMidnight)).tap(CityPage).tap(Building).absent("UILouEnter");
    game.tap(floorButton(1)).expect(LeaveFight).absent(Fight);
    closeRewards(game);
    EXPECT_EQ(held(game, EnhanceStone), 1);
}
