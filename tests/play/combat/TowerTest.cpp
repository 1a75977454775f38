/*
 * Plays the tower from its list of floors through a fight and its settlement to the next floor,
 * reading both the screen and the save. Two saved values carry the state: index counts the settled
 * floors, and isNextIndexWin marks a win whose settlement is still to come. Tests either begin a
 * fight with challenge() or start from a save with such a win pending. Claiming the win raises the
 * index by one, and several tests check that this happens once and at the right moment.
 */
#include <filesystem>

#include "tests/play/combat/Veteran.h"
#include "vorna-platform/io/Bytes.h"
#include "vorna-platform/render/Image.h"

namespace play {
namespace {

const std::string Fight = "LayerTaBattle/ui/bui/";

int floorsCleared(Game& game) { return game.player()->tabattle->index; }

Game& challenge(Game& game) { return game.tap(TowerPage).tap("进入").tap(Fight + "tiaozhanbtn"); }

/// The label of a blow on the enemy, if one shows.
std::optional<int> damageToEnemy(Game& game) {
    for (const Seen& seen : game.objects()) {
        const bool isOverEnemy = std::abs(seen.rect.center().x - 600) < 20;
        // Blows on the player may carry the same kind of label, so the enemy's is told by its
        // centre, within 20 of x = 600. The minus sign is part of the number read: "-35" gives
        // -35, which is returned as 35.
        if (seen.path.ends_with("/txt") && seen.text.starts_with("-") && isOverEnemy) return -std::stoi(seen.text);
    }
    return std::nullopt;
}

/// How much of the band between the stage badge and the fighters is one flat colour: all of it on a blank screen.
double flatShare(Game& game) {
    const std::string file = std::filesystem::path(game.dataFolder()).parent_path() / "frame.png";
    // The shot goes through a file beside the data folder, so it must be complete by the time the
    // command returns. Each call overwrites the last one.
    game.run("shot " + file);
    const platform::Image frame = platform::Image::decode(platform::readFile(file).value());
    // One corner of the band is the reference. On a blank frame each sample matches it and the
    // share is 1.
    const platform::Color first = frame.at(10, 320);
    int samples = 0;
    int flat = 0;
    // On a screen 750 wide this takes 38 rows of 74 points, 2812 samples in all.
    for (int y = 320; y < 700; y += 10) {
        for (int x = 10; x < frame.width; x += 10, ++samples) {
            const platform::Color seen = frame.at(x, y);
            // The differences of the three channels are added up, so 0.02 in each makes 0.06 and
            // already counts as another colour.
            flat += std::abs(seen.r - first.r) + std::abs(seen.g - first.g) + std::abs(seen.b - first.b) < 0.05f;
        }
    }
    return static_cast<double>(flat) / samples;
}

/// Every frame for a while from now, taken every `everyMs`.
void expectNeverBlank(Game& game, int frames, int everyMs = 17) {
    for (int frame = 0; frame < frames; ++frame) {
        // The look comes before the wait, so the very first frame after the caller's tap is
        // checked too.
        EXPECT_LT(flatShare(game), 0.5) << "frame " << frame;
        game.wait(everyMs);
    }
}

TEST(Tower, StaysDrawnWhenOneOfItsScreensGivesWayToAnother) {
    Game game;
    // The next floor's map is new to this run, and comes a few frames after its fight.
    game.startWith(Veteran{.kungfus = 14, .floors = 5, .isFloorWon = true}).tap(TowerPage).until("继续挑战");
    expectNeverBlank(game.tapNow("继续挑战"), 20);
    game.until("1回合").tap("跳过战斗").until("继续挑战", 30'000);
    expectNeverBlank(game.tapNow("领取"), 20);

    game.startWith(Veteran{.kungfus = 14, .floors = 6, .isFloorWon = true}).tap(TowerPage).until("继续挑战");
    game.run("key escape");
    expectNeverBlank(game, 20);

    // A lost fight closes its view, and a settlement with no floor left within reach stays on the floors.
    challenge(game.startWith(Veteran{.floors = 37})).tapNow("跳过战斗");
    // These looks span about four seconds (40 x 100 ms), where the others span a third of one (20
    // x 17 ms): the fight has to close its view within them.
    expectNeverBlank(game, 40, 100);
    game.expect("进入");
    game.startWith(Veteran{.kungfus = 3, .floors = 8, .isFloorWon = true}).tap(TowerPage).until("继续挑战");
    expectNeverBlank(game.tapNow("继续挑战"), 20);
    // Eight cleared floors and the pending win make nine, even though the player is held back from
    // the next fight.
    EXPECT_EQ(floorsCleared(game), 9);
}

TEST(Tower, ABlowShowsItsShareOnTheEnemyAndTakesTheWholeOffItsBar) {
    Game game;
    challenge(game.startWith(Veteran{.kungfus = 2, .floors = 3})).until("1回合");
    const auto health = [&] { return std::stoi(game.text(Fight + "d1/hp/title")); };
    // Read as the first round begins, so that the drop is measured from the whole bar.
    const int full = health();

    std::optional<int> share;
    // Gives up after 200 looks of 100 ms, so a fight without a blow fails the assertion below
    // instead of hanging.
    for (int look = 0; look < 200 && !share; ++look) share = damageToEnemy(game.wait(100));
    ASSERT_TRUE(share);
    game.galleryStrip("LayerTaBattle-blow", 4, 100).wait(500);
    // Both of the first two kungfus strike twice.
    EXPECT_NEAR(full - health(), 2 * *share, 1);
}

TEST(Tower, AWonFloorIsPaidAndUnlockedWhenItsSettlementCloses) {
    Game game;
    game.startWith(Veteran{.kungfus = 6}).tap(TowerPage).gallery("LayerTaBattle-foot");
    game.tap("进入").wait(2200).gallery("LayerTaBattle-fight");
    game.tap(Fight + "tiaozhanbtn").tap("跳过战斗").expect("通关声望塔7层解锁");

    game.until("声望提升", 30'000).wait(500).gallery("LayerTaBattle-settlement");
    game.expect("1:解锁七日签到").expect("通关第2层解锁：任务");
    // The fight is won, but the floor does not count until the settlement is claimed.
    EXPECT_EQ(floorsCleared(game), 0);
    const int64_t before = owned(game, ECurrencyType::diamond);
    const int reward = std::stoi(game.text("LayerTaBattle/ui/list/100/zuanshi"));

    game.tap("领取").until("UIUnlock");
    EXPECT_EQ(floorsCleared(game), 1);
    EXPECT_TRUE(game.player()->redPosition->reds.get("35"));
    // What is paid is the reward of the stage reached, as the floor's own row promised.
    EXPECT_EQ(owned(game, ECurrencyType::diamond), before + reward);
}

TEST(Tower, TheNextFightWaitsUntilWhatAFloorOpenedHasBeenSeen) {
    Game game;
    game.startWith(Veteran{.kungfus = 6, .isFloorWon = true}).tap(TowerPage).tap("继续挑战").until("UIUnlock");
    // Long enough to win the next floor unseen, had its fight begun under the notice.
    game.wait(20'000).expect("UIUnlock").absent("1回合");
    // One floor is the pending win that was claimed. The cleared flag shows that no further fight
    // was won behind the notice.
    EXPECT_EQ(floorsCleared(game), 1);
    EXPECT_FALSE(game.player()->tabattle->isNextIndexWin);

    game.tap("UIUnlock").untilGone("UIUnlock").until("1回合").tap("跳过战斗").until("声望提升", 30'000);
    EXPECT_TRUE(game.player()->tabattle->isNextIndexWin);
}

TEST(Tower, AKungfuThatAFloorOpensIsNotAnnouncedAsTheFeatureOfTheSameNumber) {
    Game game;
    game.startWith(Veteran{.floors = 23, .isFloorWon = true}).tap(TowerPage).expect("解锁拨草棍");
    // Half a second gives a wrong notice the time to open before its absence is checked.
    game.tap("领取").wait(500).absent("UIUnlock");
    EXPECT_EQ(floorsCleared(game), 24);
}

TEST(Tower, ASkippedFightLeadsToTheNewRankAndOnToTheNextFloor) {
    Game game;
    challenge(game.startWith(Veteran{.kungfus = 14, .floors = 9})).tap("跳过战斗");
    game.until("UITaNewStage").wait(600).gallery("UITaNewStage");
    game.tap("UITaNewStage").untilGone("UITaNewStage").tap("继续挑战");
    EXPECT_EQ(floorsCleared(game), 10);
    // Ten floors are cleared, so the fight that follows is for floor 11.
    game.tap("UIUnlock").until("1回合").expect("第11层");
}

TEST(Tower, ALostFightClosesItselfAndTheBackButtonStopsOne) {
    Game game;
    challenge(game.startWith(Veteran{.floors = 37})).tap("跳过战斗");
    game.until("进入").gallery("LayerTaBattle");
    // Twenty seconds would show the effects of a fight that went on after the back button.
    game.tap("进入").tap(Fight + "tiaozhanbtn").tap(Fight + "backbtn").wait(20'000).expect("进入");
    EXPECT_EQ(floorsCleared(game), 37);
}

TEST(Tower, AFightGoesOnBehindAnotherPageAndItsWinOutlivesARestart) {
    Game game;
    challenge(game.startWith(Veteran{.kungfus = 9, .floors = 2}));
    game.tap(BattlePage).tap(TowerPage).expect("1回合").tap(BattlePage).wait(20'000);
    // The fight ended while another page was open and was not claimed, so the pending win has to
    // come back from the save.
    game.restart().tap(TowerPage).tap("领取");
    EXPECT_EQ(floorsCleared(game), 3);
}

TEST(Tower, AFloorThatWasSettledBeforeTheNewsOfItsWinIsNotOfferedAgain) {
    Game game;
    challenge(game.startWith(Veteran{.kungfus = 30, .floors = 26}));
    while (!game.player()->tabattle->isNextIndexWin) game.wait(150);
    // The loop above ends only on a win, so the player must be strong enough for the floor. It
    // polls the save, which can hold the win before the screen tells of it. Leaving and coming
    // back lets the player claim first, and the six seconds give the late news time to arrive.
    game.tapNow(BattlePage).wait(50).tapNow(TowerPage).wait(50).tapNow("领取").wait(6000);
    game.absent("声望提升");
    EXPECT_EQ(floorsCleared(game), 27);
}

TEST(Tower, SaysWhyItCannotBeClimbed) {
    Game game;
    game.startWith(Veteran{.kungfus = 3, .floors = 9}).tap(TowerPage).tap("进入").expect("扑萤指升到5级才能继续挑战");

    game.startWith(Veteran{.kungfus = 50, .floors = 99, .isFloorWon = true}).tap(TowerPage);
    game.tap("继续挑战").expect("最高层").wait(3000).gallery("LayerTaBattle-top");
    // 99 floors and the pending win make 100, beyond which there is no fight to go on to.
    EXPECT_EQ(floorsCleared(game), 100);
}

}  // namespace
}  // namespace play
