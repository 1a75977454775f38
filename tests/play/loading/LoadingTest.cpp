#include <filesystem>

#include "tests/support/play/Game.h"
#include "vorna-platform/io/Bytes.h"
#include "vorna-platform/render/Image.h"

using namespace play;

namespace {

/// The share of the frame that is dark: all of it before the first screen, most of it where a screen's texts show
/// without its pictures, and the middle of a main screen whose house has not come.
double darkShare(const platform::Image& frame) {
    int samples = 0;
    int dark = 0;
    for (int y = 5; y < frame.height; y += 10) {
        for (int x = 5; x < frame.width; x += 10, ++samples) {
            const platform::Color seen = frame.at(x, y);
            dark += seen.r + seen.g + seen.b < 0.15f;
        }
    }
    return static_cast<double>(dark) / samples;
}

}  // namespace

TEST(Loading, WaitsForTheAgeNoticeAndThenOpensTheMainScreen) {
    Game game;
    game.until("UILoading").wait(600).gallery("UILoading");
    game.tap("UILoading/button1").gallery("BoardCadpa");
    game.wait(3000).absent("UIMain");
    game.tap("知道了").until("UIMain").untilGone("UILoading");
    EXPECT_THAT(game.wait(500).stats().music, testing::HasSubstr("bgm"));
}

TEST(Loading, EveryFrameOfTheStartShowsAScreenWithItsPictures) {
    Game game;
    const std::string file = std::filesystem::path(game.dataFolder()).parent_path() / "frame.png";
    // Each frame from the first, until the main screen has been there for half a second. Until the first screen
    // shows, the window is black; from then on, a screen shows whole.
    bool hasShown = false;
    int framesOfMain = 0;
    for (int frame = 0; frame < 600 && framesOfMain < 30; ++frame) {
        if (frame > 0) game.wait(17);
        game.run("shot " + file);
        const double dark = darkShare(platform::Image::decode(platform::readFile(file).value()));
        const std::vector<std::string> views = game.views();
        framesOfMain += std::ranges::count(views, "UIMain");
        if (dark == 1 && !hasShown) continue;
        hasShown = true;
        ASSERT_LT(dark, 0.3) << "frame " << frame << " of " << testing::PrintToString(views);
    }
    EXPECT_EQ(framesOfMain, 30);
}

TEST(MainMenu, ALockedPageSaysWhatOpensIt) {
    Game game;
    game.startWith([](PlayerData& save) { save.teach->teachIndex = 4; });
    game.gallery("UIMain").tap("UIMain/button9").gallery("TipsText");
    EXPECT_THAT(game.text("TipsText/test"), testing::HasSubstr("解锁"));
    game.absent("LayerTaBattle").untilGone("TipsText", 2000);
    game.tap("UIMain/button3").expect("LayerBattle").absent("LayerHouse");
}

TEST(Loading, QuittingWhileTheBarRunsEndsCleanly) {
    // Before the main screen is begun, as soon as it is made and hidden, later, and just before it shows.
    for (const int ms : {200, 510, 900, 1480}) {
        Game game;
        game.until("UILoading").wait(ms).quit();
    }
}
