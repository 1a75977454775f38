#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "tests/support/scene/VirtualDisplay.h"
#include "vorna-platform/engine/Folders.h"

using namespace platform;
using namespace testing_support;

namespace {

std::string program() { return Folders::data() + "/sample-window"; }

/// The sample scene in a real window that just fills a display of its own.
struct RealWindow : testing::Test {
    explicit RealWindow(std::vector<std::string> arguments = {})
        : game(withProgram(std::move(arguments)), display.options()) {}

    static std::vector<std::string> withProgram(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), program());
        return arguments;
    }

    void SetUp() override {
        ASSERT_EQ(game.readLine(), "size 450 800");
        ASSERT_EQ(game.readLine(), "shown");
        window = display.xdotool({"search", "--name", "sample"});
        display.xdotool({"windowfocus", "--sync", window});
    }

    VirtualDisplay display{450, 800};
    Process game;
    std::string window;
};

/// The scene as it is drawn with no display.
Image drawnWithNoDisplay() {
    const TemporaryFolder folder;
    EXPECT_EQ(Process({program(), folder / "scene.png"}, {{"DISPLAY"}}).wait(), 0);
    return Image::decode(readFile(folder / "scene.png").value());
}

void expectShows(const VirtualDisplay& display, const Image& expected) {
    const Image shown = display.capture();
    ASSERT_EQ(shown.pixels.size(), expected.pixels.size());
    // A window's rows run the other way, so a pixel whose centre lies exactly on an edge may fall to the other side.
    size_t different = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) different += std::abs(shown.pixels[i] - expected.pixels[i]) > 2;
    EXPECT_LT(different, shown.pixels.size() / 2000);
}

TEST_F(RealWindow, ShowsWhatIsDrawnWithNoDisplay) { expectShows(display, drawnWithNoDisplay()); }

/// Shown again after the window system had it hidden, from the picture that the window keeps.
TEST_F(RealWindow, ShowsItsPictureAgainOnceMappedAgain) {
    display.xdotool({"windowunmap", window});
    EXPECT_EQ(game.readLine(), "pause");
    display.xdotool({"windowmap", window});
    EXPECT_EQ(game.readLine(), "resume");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    expectShows(display, drawnWithNoDisplay());
}

/// As a window system shows it that cannot show a part of a window.
struct WindowCopyingWhole : RealWindow {
    WindowCopyingWhole() : RealWindow({"--copies-whole"}) {}
};

TEST_F(WindowCopyingWhole, ShowsWhatIsDrawnWithNoDisplay) { expectShows(display, drawnWithNoDisplay()); }

TEST_F(RealWindow, TakesMouseAndKeys) {
    display.xdotool({"mousemove", "100", "300", "click", "1", "click", "4", "key", "Escape"});
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i) lines.push_back(game.readLine().value());
    EXPECT_THAT(lines, testing::UnorderedElementsAre("tap 100 300", "wheel 1", "escape"));
    display.xdotool({"type", "q"});
    EXPECT_EQ(game.readLine(), "text q");
}

TEST_F(RealWindow, StaysUprightWhenResized) {
    display.xdotool({"windowsize", window, "450", "500"});
    EXPECT_EQ(game.readLine(), "size 281 500");
    display.xdotool({"mousemove", "94", "20", "click", "1"});
    EXPECT_EQ(game.readLine(), "tap 10 20");
}

TEST_F(RealWindow, RunsNoFramesWhileMinimisedAndQuitsOnClose) {
    display.xdotool({"windowunmap", window});
    EXPECT_EQ(game.readLine(), "pause");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    display.xdotool({"windowmap", window});
    EXPECT_EQ(game.readLine(), "resume");
    display.close(window);
    EXPECT_EQ(game.readLine(), "quit");
    EXPECT_EQ(game.wait(), 0);
}

TEST_F(RealWindow, QuitsOnSigtermEvenWhileMinimised) {
    display.xdotool({"windowunmap", window});
    EXPECT_EQ(game.readLine(), "pause");
    game.signal(SIGTERM);
    EXPECT_EQ(game.readLine(), "quit");
    EXPECT_EQ(game.wait(), 0);
}

TEST(NoDisplay, GivesOneLine) {
    Process game({program()}, {{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LSAN_OPTIONS=detect_leaks=0"}});
    EXPECT_THAT(game.readLine().value(), testing::StartsWith("there is no display"));
    EXPECT_EQ(game.readLine(), std::nullopt);
    EXPECT_EQ(game.wait(), 1);
}

}  // namespace
