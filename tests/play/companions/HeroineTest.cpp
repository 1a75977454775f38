/*
 * Courts the heroines through their list and their boards: gifts raise closeness and stage, stages
 * bring keys, keys open tiles, and the twelfth tile leads to marriage. The tests set up saves with
 * Companion and compare the screen with the girl's saved entry, which exists only once she is met.
 * Combat power is read through power(), which waits for its popup to go, so that two readings can
 * be compared.
 */
#include "tests/play/companions/Companion.h"

namespace play {
namespace {

constexpr int Sprig = ItemId::smallGift, Hairpin = ItemId::largeGift;
constexpr const char* GirlsButton = "LayerHouse/rightBtns/2";
constexpr const char* Give = "BoardUplevelLove/button3";

std::string card(int place) { return "BoardLove/list1/" + std::to_string(place); }
std::string tile(int index) { return "BoardUplevelLove/list1/" + std::to_string(index) + "/button1"; }

Game& visitFirst(Game& game) { return game.tap(GirlsButton).tap(card(0) + "/button1"); }

// She must have been met: before that the save has no entry for her to dereference.
LoveData first(Game& game) { return *game.player()->love->girls.get(1); }

Ref<LoveData> withTilesOpen(int count, LoveData girl) {
    // The save numbers tiles from 1, while the paths built by tile() count from 0.
    for (int tile = 1; tile <= count; ++tile) girl.debris.put(tile, true);
    return make<LoveData>(girl);
}

TEST(Heroine, IsCourtedFromLockedToMarried) {
    Game game;
    game.startWith(Companion{.floors = 10, .bag = {{Hairpin, 200}}}).tap(GirlsButton).gallery("BoardLove-locked");
    // Her board opens before she is met, and takes nothing: she keeps no closeness yet.
    game.tap(card(0) + "/button1").gallery("BoardUplevelLove-locked");
    game.tap(Give);
    // The sentence has to come up as a tip and not just stand as a label on her board.
    EXPECT_EQ(game.find("声望塔达到19层解锁").path.substr(0, 8), "TipsText");
    game.tap(tile(0)).expect("解锁次数不足");
    EXPECT_EQ(held(game, Hairpin), 200);
    EXPECT_EQ(game.text("BoardUplevelLove/text4"), "200个");
    // Neither refused tap may create an entry for her.
    EXPECT_FALSE(game.player()->love->girls.get(1));

    visitFirst(game.quit().startWith(Companion{.floors = 19, .bag = {{Hairpin, 200}}}));
    game.tap(tile(0));
    power(game);
    // The first tile took the only key she starts with, so the second has to wait for a stage.
    game.tap(tile(1)).expect("解锁次数不足");
    for (int stage = 1; stage <= 6; ++stage) EXPECT_EQ(first(game.tap(Give)).stage, stage);
    EXPECT_EQ(game.text(Give), "满级");
    EXPECT_FALSE(game.find(Give).tappable);

    for (int index = 1; index < 11; ++index) game.tapNow(tile(index));
    const std::string before = power(game);
    game.tap(tile(11)).until("BoardLoveMarry").wait(1000).gallery("BoardLoveMarry").tap("BoardLoveMarry/button1");
    EXPECT_EQ(first(game).debris.size(), 12);
    // Stage 0 paid for one tile and the six stages for the other eleven, with no key left over.
    EXPECT_EQ(first(game).keynum, 0);
    EXPECT_NE(power(game), before);
    game.gallery("BoardUplevelLove-married").tap("BoardUplevelLove/button1").expect(card(0) + "/text2");
}

TEST(Heroine, TakesHairpinsFirstAndOnlyWhatHerStageNeeds) {
    // With 0 points, 9 sprigs and 1 hairpin, the hairpin gives 50 and one sprig the last 10,
    // leaving 8. With 5 hairpins, two are taken: 50 falls short of 60 and 100 passes it, so the
    // sprigs stay untouched. At 190 points the stage is already paid for, so it rises and no gift
    // is taken.
    struct Case {
        int exp, sprigs, hairpins;
        int expAfter, stageAfter, sprigsLeft, hairpinsLeft;
    };
    Game game;
    // The first stage ends at 60; a sprig gives 10 and a hairpin 50.
    for (const Case& c : {Case{0, 9, 0, 60, 1, 3, 0}, Case{0, 9, 5, 100, 1, 9, 3}, Case{0, 9, 1, 60, 1, 8, 0},
                          Case{0, 2, 0, 20, 0, 0, 0}, Case{190, 4, 4, 190, 1, 4, 4}}) {
        const auto met = [&](PlayerData& save) { save.love->girls.put(1, make<LoveData>(LoveData{0, 0, {}, c.exp})); };
        visitFirst(game.startWith(Companion{.bag = {{Sprig, c.sprigs}, {Hairpin, c.hairpins}}, .more = met})).tap(Give);
        EXPECT_EQ(first(game).exp, c.expAfter);
        EXPECT_EQ(first(game).stage, c.stageAfter);
        EXPECT_EQ(held(game, Sprig), c.sprigsLeft);
        EXPECT_EQ(game.text("BoardUplevelLove/text4"), std::to_string(c.hairpinsLeft) + "个");
        // Only the case that runs out of both gifts gets here; a further tap must then say so.
        if (c.sprigsLeft + c.hairpinsLeft == 0) game.tap(Give).expect("亲密道具不足");
        game.quit();
    }
}

TEST(Heroine, ATileRaisesThePowerEvenWhenHerBoardClosesAtOnce) {
    Game game;
    const std::string before = power(visitFirst(game.startWith(Companion{})));
    const std::string after = power(game.tapNow(tile(4)).wait(50).tapNow("BoardUplevelLove/button1"));
    EXPECT_NE(after, before);
    // The restart works the power out from the save, so a gain that was only shown and not stored
    // would be missed here.
    EXPECT_EQ(power(game.restart()), after);
}

TEST(Heroine, TheMarriedComeFirstAndEachHasHerPlace) {
    Game game({.size = "750x1624"});
    const auto history = [](PlayerData& save) {
        save.love->girls.put(1, withTilesOpen(5, {2, 4, {}, 1420}));
        // Twelve open tiles make these two married, so they come ahead of girl 1, who has five.
        for (const int id : {3, 4}) save.love->girls.put(id, withTilesOpen(12, {0, 6, {}, 3000}));
    };
    game.startWith(Companion{.floors = 60, .bag = {{Sprig, 26}, {Hairpin, 3}}, .more = history});
    game.tap(GirlsButton).gallery("BoardLove");
    int place = 0;
    for (const char* name : {"柳听澜", "贺兰铃", "苏采薇", "燕红绡"})
        EXPECT_EQ(game.text(card(place++) + "/text1"), name);

    game.tap(card(0) + "/button1").gallery("BoardUplevelLove-musician").back();
    game.tap(card(2) + "/button1")
        .gallery("BoardUplevelLove")
        .tap("BoardUplevelLove/button2")
        .gallery("BoardLovetitle");
    game.expect("BoardLovetitle/list1/6").tap("BoardLovetitle/button1").tap(Give).gallery("BoardUplevelLove-gift");
    game.tap("BoardUplevelLove/button4").until("UIChuan").absent("BoardUplevelLove").absent("BoardLove");
}

}  // namespace
}  // namespace play
