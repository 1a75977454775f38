#include "tests/support/play/Game.h"

using namespace play;

TEST(Loading, WaitsForTheAgeNoticeAndThenOpensTheMainScreen) {
    Game game;
    game.until("UILoading").wait(600).gallery("UILoading");
    game.tap("UILoading/button1").gallery("BoardCadpa");
    game.wait(3000).absent("UIMain");
    game.tap("知道了").until("UIMain").untilGone("UILoading");
    EXPECT_THAT(game.wait(500).stats().music, testing::HasSubstr("bgm"));
}

TEST(MainMenu, ALockedPageSaysWhatOpensIt) {
    Game game;
    game.startWith([](PlayerData& save) { save.teach->teachIndex = 4; });
    game.gallery("UIMain").tap("UIMain/button9").gallery("TipsText");
    EXPECT_THAT(game.text("TipsText/test"), testing::HasSubstr("解锁"));
    game.absent("LayerTaBattle").untilGone("TipsText", 2000);
    game.tap("UIMain/button3").expect("LayerBattle").absent("LayerHouse");
}
