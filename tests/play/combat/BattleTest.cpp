/*
 * Plays the game's battles from outside: each test starts a Veteran at a chosen strength and
 * stage, taps through pages by widget path or words, and lets time pass in milliseconds. It then
 * judges by the player's state, the words on show, or the counts in stats(). Later steps build on
 * the page and fight that earlier ones left.
 */
#include "tests/play/combat/Veteran.h"

namespace play {
namespace {

const std::string View = "LayerBattle/bui/";

/// Waits for the next fight's first blow.
Game& untilFreshFight(Game& game) { return game.untilGone(View + "d1", 90'000).until(View + "d1").wait(2600); }

TEST(Battle, AWinPaysAndWalksOnEvenWhenThePageIsLeftDuringTheFall) {
    Game game;
    game.startWith(Veteran{.kungfus = 6}).tap(BattlePage).absent(View + "l0");
    game.until(View + "battlecomp/win").wait(600).gallery("LayerBattle-won").until(words("1-3"));
    const int64_t goldAfterOne = owned(game, ECurrencyType::gold);
    game.wait(2000).gallery("LayerBattle");

    while (game.player()->battle->index < 2) game.wait(300);
    // The loop ends within one 300 ms step of the index reaching 2, so the page is left just after
    // the win is counted, and its gold has to come all the same.
    game.tap("UIMain/button1").wait(2500);
    EXPECT_GT(owned(game, ECurrencyType::gold), goldAfterOne);
    game.tap(BattlePage).until(words("1-4"));
    // At least 2, since further fights may have been won before the restart.
    EXPECT_GE(game.restart().player()->battle->index, 2);
}

TEST(Battle, ALostStageIsChallengedAgainByItsButton) {
    Game game;
    game.startWith(Veteran{.stage = 59}).tap(BattlePage).until(View + "battlecomp/lost", 60'000);
    game.until("再次挑战").wait(2000).gallery("LayerBattle-lost");
    // A loss puts the player back one stage, from 59 to 58; the button takes them up to 59 again.
    EXPECT_EQ(game.player()->battle->index, 58);

    game.tap("再次挑战").absent("再次挑战");
    EXPECT_EQ(game.player()->battle->index, 59);
    game.untilGone(View + "d1").until(View + "d1").wait(800).gallery("LayerBattle-boss");
}

TEST(Battle, AVideoDoublesTheIncomeForAWhile) {
    Game game;
    // The back key leaves the prompt open.
    game.startWith(Veteran{.kungfus = 9, .floors = 9}).tap(BattlePage).tap(View + "tvbtn").back();
    game.watch("UIPanel6/okbtn").until("双倍收益中");
    // Accepts 09:50 to 09:59, so the countdown may have run for a few seconds.
    EXPECT_THAT(game.text(View + "tvbtn/timelb"), testing::StartsWith("09:5"));
    game.tap(View + "tvbtn").expect("双倍收益生效中");
}

TEST(Battle, WatchedFightsLeaveNothingBehind) {
    Game game;
    game.startWith(Veteran{.kungfus = 40, .stage = 560, .floors = 60});
    const auto objectsAfterWatching = [&](int seconds) {
        // Counted five seconds after leaving the page, so that a running fight's own objects stay
        // out of the figure.
        game.tap(BattlePage).wait(seconds * 1000).tap("UIMain/button1").wait(5000);
        return game.stats().liveObjects;
    };
    const int64_t settled = objectsAfterWatching(30);
    // Figures, effects and sounds that are met for the first time stay loaded.
    EXPECT_LE(objectsAfterWatching(90), settled + 80);
}

// Fights that are lost and fought again on one map, so that nothing new is met after the first hour. Without
// VORNA_SOAK, ten minutes after the first ten.
TEST(Battle, SoakADayOfFightsEndsWithTheObjectsAndMemoryOfTheFirstHour) {
    const bool isSoak = std::getenv("VORNA_SOAK") != nullptr;
    Game game;
    game.startWith(Veteran{.kungfus = 40, .stage = 560, .floors = 60}).tap(BattlePage);
    const auto fightFor = [&](int64_t minutes) {
        for (int64_t minute = 0; minute < minutes; ++minute) game.wait(Minute * 1000);
        return game.stats();
    };
    // A soak is 60 minutes and then 23 x 60 = 1380, a day in all.
    const Stats first = fightFor(isSoak ? 60 : 10);
    const Stats last = fightFor(isSoak ? 23 * 60 : 10);
    fmt::print("{} -> {} objects, {} -> {} MB resident, {} -> {} MB of textures\n", first.liveObjects, last.liveObjects,
               first.residentBytes >> 20, last.residentBytes >> 20, first.textureBytes >> 20, last.textureBytes >> 20);
    EXPECT_EQ(last.faults, 0);
    EXPECT_LE(last.liveObjects, first.liveObjects + 50);
    // Room for a rare blow's effect, met late.
    EXPECT_LE(last.textureBytes, first.textureBytes + (4 << 20));
    EXPECT_LE(last.residentBytes, first.residentBytes + (32 << 20));
}

class EveryMap : public testing::TestWithParam<int> {};

TEST_P(EveryMap, IsFoughtOnInFewDrawCalls) {
    // One stage for each map, so its length has to match the range below. Map 3, for example,
    // fights stage 54 with 12 kungfus and 36 floors.
    constexpr std::array FirstChiefs{4, 24, 54, 94, 154, 234};
    const int map = GetParam();
    Game game({.size = map % 2 == 0 ? "750x1624" : "750x1334"});
    game.startWith(Veteran{.kungfus = 4 * map, .stage = FirstChiefs.at(map - 1), .floors = 18 * (map - 1)});
    untilFreshFight(game.tap(BattlePage)).gallery("LayerBattle-map" + std::to_string(map));
    for (int look = 0; look < 6; ++look) EXPECT_LE(game.wait(700).stats().drawCalls, 30);
}

// The end of Range is exclusive, so the maps are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Battle, EveryMap, testing::Range(1, 7));

}  // namespace
}  // namespace play
