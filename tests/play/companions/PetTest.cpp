/*
 * Plays the pet page: fruit raises the level up to the end of a stage, and a roll, helped by
 * charms in slots, takes the pet to the next one. A failed roll starts a wait that videos and time
 * away shorten. Levels, points and items are checked in the save, and the chance of success is
 * read from its label.
 */
#include "tests/play/companions/Companion.h"

namespace play {
namespace {

using testing::HasSubstr;

constexpr int Food = ItemId::petFood, Herb = 1301, Dew = 1302, Pearl = 1304;

Game& openPet(Game& game) { return game.tap("LayerHouse/rightBtns/1").tap("LayerRole/topBtns/2"); }

Game& feedToTheBrim(Game& game) {
    game.tap("LayerRole/pet/sjbtn");
    // Read only for its waits: the popup has to go before the next tap.
    power(game);
    return game;
}

// The rows of the window go by the charm's number: 0 is Herb, 1 is Dew and 3 is Pearl.
Game& slot(Game& game, int index, int row) {
    return game.tap("LayerRole/pet/itemui2/" + std::to_string(index) + "/plusbtn")
        .tap("UIPetSelectItem/alist/" + std::to_string(row));
}

// The label is cut by the size of its prefix in bytes, not characters, because each Chinese
// character takes several bytes. Parsing then stops at the first sign that is not a digit.
int chance(Game& game) { return std::stoi(game.text("LayerRole/pet/cgllb").substr(std::string("成功率：").size())); }

TEST(Pet, EatsOneFruitAtATimeUntilNoneIsLeft) {
    Game game;
    openPet(game.startWith(Companion{.bag = {{Food, 3}}})).gallery("LayerRole-pet");
    const std::string before = power(game);
    game.tap("LayerRole/pet/onesjbtn");
    EXPECT_EQ(held(game, Food), 2);
    game.expect(words("+" + std::to_string(game.player()->pet->exp))).gallery("LayerRole-pet-fed");
    EXPECT_NE(power(feedToTheBrim(game)), before);
    EXPECT_EQ(game.text("LayerRole/pet/itemui/0/item/numlb"), "0");
    EXPECT_EQ(game.text("LayerRole/pet/lvtb"), std::to_string(game.player()->pet->level) + "级");

    const int exp = game.player()->pet->exp;
    game.tap("LayerRole/pet/sjbtn").expect("灵果不足");
    EXPECT_EQ(game.player()->pet->exp, exp);
    // The button for more fruit leads to the park, whose boxes pay it.
    game.tap("LayerRole/pet/itemui/0/plusbtn").until("BoardPetpark");
}

TEST(Pet, StopsEatingAtTheEndOfItsStageAndTransformsWithCharms) {
    Game game({.size = "750x1624"});
    openPet(game.startWith(Companion{.petLevel = 69, .bag = {{Food, 9000}, {Herb, 1}, {Pearl, 3}}}));
    feedToTheBrim(game).expect("进入化形期").absent("LayerRole/pet/sjbtn");
    EXPECT_EQ(game.player()->pet->level, 70);
    // Feeding stops at level 70 for want of a stage and not of fruit.
    EXPECT_GT(held(game, Food), 0);

    const int base = chance(game);
    EXPECT_NEAR(chance(slot(game, 0, 0)), base + 5, 1);
    game.gallery("LayerRole-pet-ready").tap("LayerRole/pet/itemui2/1/plusbtn").gallery("UIPetSelectItem");
    EXPECT_FALSE(game.find("UIPetSelectItem/alist/0").tappable) << "the only herb is in a slot";
    game.tap("UIPetSelectItem/closebtn").tap("LayerRole/pet/itemui2/0/item");
    // Tapping the filled slot gives the charm back and takes its share off the chance.
    EXPECT_EQ(chance(game), base);

    slot(slot(game, 0, 3), 1, 3).tap("LayerRole/pet/itemui2/2/plusbtn").expect("已达最高成功率");
    game.wait(2500).tap("LayerRole/pet/jinjiebtn").expect("化形成功");
    power(game);
    game.gallery("UIPetLevelUP").tap("UIPetLevelUP").untilGone("UIPetLevelUP");
    EXPECT_EQ(game.text("LayerRole/pet/petui/namelb"), "踏云麒麟");
    EXPECT_EQ(game.player()->pet->level, 71);
    // The two pearls in the slots are spent, 3 - 2 = 1, while the herb that was taken out again is
    // kept.
    EXPECT_EQ(held(game, Pearl), 1);
    EXPECT_EQ(held(game, Herb), 1);
    game.tap("LayerRole/pet/ylbtn").gallery("UIPetYuLan").tap("UIPetYuLan/closebtn").absent("UIPetYuLan");
}

TEST(Pet, WaitsAfterAFailureAndVideosShortenTheWait) {
    // A stage-up is a roll, and on this seed it fails even with the dew in its slot.
    Game game({.seed = 2});
    openPet(game.startWith(Companion{.petLevel = 40, .bag = {{Food, 9000}, {Dew, 1}}}));
    slot(feedToTheBrim(game), 0, 1).tap("LayerRole/pet/jinjiebtn").expect("化形失败").gallery("UIPetLevelUP-failed");
    EXPECT_EQ(game.text("UIPetLevelUP/petui/namelb"), "玄甲龟");
    game.tap("UIPetLevelUP").absent("LayerRole/pet/jinjiebtn").gallery("LayerRole-pet-cooling");
    EXPECT_EQ(game.player()->pet->level, 40);
    EXPECT_EQ(game.player()->pet->upStageCount, 1);
    // The charm is spent although the roll failed.
    EXPECT_EQ(held(game, Dew), 0);
    // The label shows whole hours only: the wait is just under six.
    EXPECT_EQ(game.text("LayerRole/pet/timelb"), "化形失败，恢复时间：5小时");

    const double end = game.player()->pet->timeJinjieAble;
    game.tap("LayerRole/pet/timebtn").gallery("UIPetTime").ad("skip").watch("UIPetTime/okbtn");
    EXPECT_EQ(game.player()->pet->timeJinjieAble, end);
    game.ad("watch").wait(3000).watch("UIPetTime/okbtn").untilGone("UIPetTime");
    // One watched video takes off three hours. The saved time is in milliseconds and Hour in
    // seconds, hence the 1000.
    EXPECT_EQ(game.player()->pet->timeJinjieAble, end - 3 * Hour * 1000);

    // Of nearly six hours, three went with the video and two and a half pass here, which leaves
    // just under 30 minutes: the label reads 29.
    openPet(game.restart(2 * Hour + 30 * Minute).tap("BoardOffline/button1").back().wait(2000));
    game.tap("LayerRole/pet/timebtn");
    EXPECT_THAT(game.text("UIPetTime/timelb"), HasSubstr("29分"));
    game.away(31 * Minute).wait(500);
    // The time away went past the end, and the label stops at 0 instead of going below it.
    EXPECT_EQ(game.text("UIPetTime/timelb"), "化形恢复还需要：0秒");
    game.expect("LayerRole/pet/jinjiebtn");
}

TEST(Pet, TheDragonIsTheLastStage) {
    Game game;
    openPet(game.startWith(Companion{.petLevel = 99, .bag = {{Food, 90000}}}));
    // Level 100 ends the last stage, so there is fruit left but no button for another roll.
    feedToTheBrim(game).expect("满级").absent("LayerRole/pet/jinjiebtn").gallery("LayerRole-pet-final");
}

}  // namespace
}  // namespace play
