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

/// Frame by frame from a new player's folder: the first frame of the bar shows it empty, the frame that fills it,
/// 1,500 ms later, shows it full, the main screen follows within a few frames, and the house's price button comes
/// 1,500 ms after the house first shows (a frame is 16 or 17 ms).
TEST(Loading, TheFullBarShowsAndTheHouseTimesItsPriceFromItsFirstFrame) {
    Game game;
    const auto shows = [](const JsonData& screen, std::string_view path, std::string_view text = "") {
        const JsonData& objects = screen["objects"];
        for (int i = 0; i < objects.Count(); ++i) {
            if (objects[i]["path"].ToString().starts_with(path) && objects[i]["text"].ToString().find(text) == 0) {
                return true;
            }
        }
        return false;
    };
    std::optional<int> fullBar, house;
    int64_t barMs = 0, fullBarMs = 0, houseMs = 0, priceMs = 0;
    for (int frame = 0; frame < 600 && priceMs == 0; ++frame) {
        const JsonData screen = game.wait(16).run("screen");
        const int64_t clock = static_cast<int64_t>(screen["clock"]);
        if (barMs == 0 && shows(screen, "UILoading/loadbar/title")) {
            EXPECT_TRUE(shows(screen, "UILoading/loadbar/title", "0%")) << "frame " << frame;
            barMs = clock;
        }
        if (!fullBar && shows(screen, "UILoading/", "100%")) {
            EXPECT_FALSE(shows(screen, "UIMain/")) << "frame " << frame;
            fullBar = frame;
            fullBarMs = clock;
        }
        if (!house && shows(screen, "UIMain/")) {
            house = frame;
            houseMs = clock;
        }
        if (shows(screen, "LayerHouse/itemhouse/unlockBtn/unlockBtn/title")) priceMs = clock;
    }
    ASSERT_TRUE(fullBar) << "no frame showed the full bar";
    EXPECT_EQ(fullBarMs - barMs, 1500);
    ASSERT_TRUE(house);
    EXPECT_GT(*house, *fullBar);
    EXPECT_LE(*house - *fullBar, 3);
    ASSERT_NE(priceMs, 0);
    EXPECT_NEAR(static_cast<double>(priceMs - houseMs), 1500, 34);
}

/// A tap that lands in the frame that fills the bar still opens the age notice: the main screen opens all the same, in
/// the next frame, and the notice stays above it. A start is the same each time, so a first one finds that frame.
TEST(Loading, ATapAsTheBarFillsStillOpensTheNoticeAboveTheMainScreen) {
    const auto isFull = [](Game& game) {
        for (const Seen& seen : game.objects()) {
            if (seen.path == "UILoading/loadbar/title" && seen.text == "100%") return true;
        }
        return std::ranges::count(game.views(), "UIMain") > 0;
    };
    int framesToFull = 1;
    {
        Game first;
        while (!isFull(first.wait(16)) && framesToFull < 600) ++framesToFull;
    }
    Game game;
    // A tap is a frame with the press and one with the release, which is the click.
    for (int frame = 0; frame < framesToFull - 2; ++frame) game.wait(16);
    game.tapNow("UILoading/button1");
    ASSERT_TRUE(isFull(game));
    game.wait(16);
    const std::vector<std::string> views = game.views();
    const auto main = std::ranges::find(views, "UIMain");
    ASSERT_NE(main, views.end()) << testing::PrintToString(views);
    EXPECT_NE(std::find(main, views.end(), "BoardCadpa"), views.end()) << testing::PrintToString(views);
    EXPECT_EQ(std::ranges::count(views, "UILoading"), 0);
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
