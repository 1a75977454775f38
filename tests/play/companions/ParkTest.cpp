/*
 * Plays the pet park, where each stage has a box that pays food and then counts down until it can
 * be opened again. Speed-ups shorten the countdowns and are counted in parknum: the first is free,
 * the second costs diamonds and the third takes a video. The tests take a box first, because a
 * speed-up is refused while the boxes are ready.
 */
#include "tests/play/companions/Companion.h"

namespace play {
namespace {

using testing::HasSubstr;

constexpr const char* SpeedUp = "BoardPetpark/threeBtn";

std::string boxOf(int stage) { return "BoardPetpark/item" + std::to_string(stage) + "/box"; }

Game& openPark(Game& game) { return game.tap("UIMain/button2").tap("LayerLife/qian/abtn").until("BoardPetpark"); }

Game& collect(Game& game, int stage) {
    // The second tap closes the window of rewards, which would otherwise cover the park.
    return game.tap(boxOf(stage)).tap({375, 1100}).untilGone("BoardGetprops").wait(500);
}

int secondsLeft(Game& game, int stage) {
    const std::string time = game.text(boxOf(stage) + "/text1");
    // A ready box shows words in place of the clock, and these cannot be parsed as a number.
    if (time == "点击领取") return 0;
    // The clock needs two digits in each part, as the offsets are fixed: "01:59:30" gives 3600 +
    // 3540 + 30 = 7170.
    return std::stoi(time) * 3600 + std::stoi(time.substr(3)) * 60 + std::stoi(time.substr(6));
}

TEST(PetPark, ABoxPaysOnceAndTheNextCountsDown) {
    Game game;
    openPark(game.startWith(Companion{.petLevel = 25})).absent(boxOf(4)).gallery("BoardPetpark-early");
    game.tap(SpeedUp).expect("宝箱处于领取状态，不需要加速！");
    // A refused speed-up must not use up the free one.
    EXPECT_EQ(game.player()->pet->parknum, 0);

    const int food = held(collect(game, 1), ItemId::petFood);
    EXPECT_GT(food, 0);
    EXPECT_GT(secondsLeft(game, 1), 0);
    game.tap(boxOf(1)).expect("宝箱处于倒计时中，还不能打开哦！");
    EXPECT_EQ(held(game, ItemId::petFood), food);

    game.tap("BoardPetpark/button2").wait(2000).gallery("BoardPetparkHelp").tap("BoardPetparkHelp/button1");
    // The extra two seconds let the label catch up with the clock.
    game.away(secondsLeft(game, 1)).wait(2100);
    EXPECT_EQ(secondsLeft(game, 1), 0);
}

TEST(PetPark, SpeedUpsAreFreeThenBoughtThenWatched) {
    Game game({.size = "750x1624"});
    openPark(game.startWith(Companion{.petLevel = 95}));
    for (const int stage : {2, 4, 6, 7, 8, 9, 10}) collect(game, stage);
    game.wait(2000).gallery("BoardPetpark");
    const int before = secondsLeft(game, 10);
    game.tap(SpeedUp).expect("全体成功加速2小时").gallery("BoardPetpark-hurried").wait(1500);
    // Two hours are 7200 seconds, and a shorter countdown stops at 0. The margin of 4 covers the
    // time that passes between the readings.
    EXPECT_NEAR(secondsLeft(game, 10), std::max(0, before - 7200), 4);

    // The park closes while the gust still blows.
    collect(game, 1).tapNow(SpeedUp).wait(100).tapNow("BoardPetpark/button1").wait(3000).absent("BoardPetpark");
    EXPECT_EQ(game.player()->pet->parknum, 2);
    // The player starts with 500 diamonds, so less than that shows the second speed-up was paid
    // for.
    EXPECT_LT(std::stoi(game.player()->currency->currencys.get(2)), 500);

    // And while the video still loads.
    collect(game.tap("LayerLife/qian/abtn"), 3).ad("skip").watch(SpeedUp);
    // A skipped video does not count.
    EXPECT_EQ(game.player()->pet->parknum, 2);
    game.ad("slow").tap(SpeedUp).tap("BoardPetpark/button1").ad("watch").wait(12'000);
    // The video was watched to its end after the park had closed, and still counts.
    EXPECT_EQ(game.player()->pet->parknum, 3);
}

TEST(PetPark, APetChattersOnlyWhileItsBoxCountsDown) {
    Game game;
    collect(openPark(game.startWith(Companion{.petLevel = 95})), 4);
    const auto talkers = [&] {
        std::vector<std::string> paths;
        for (const Seen& seen : game.objects()) {
            if (seen.path.starts_with("BoardPetpark/item") && seen.text.ends_with("。")) paths.push_back(seen.path);
        }
        return paths;
    };
    for (int second = 0; second < 42 && talkers().empty(); ++second) game.wait(1000);
    // Only box 4 was opened, so the other pets stand by ready boxes and stay silent.
    EXPECT_THAT(talkers(), testing::ElementsAre(HasSubstr("item4")));
    game.gallery("BoardPetpark-talking").wait(3100);
    EXPECT_THAT(talkers(), testing::IsEmpty());
}

}  // namespace
}  // namespace play
