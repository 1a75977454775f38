#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "tests/support/scene/VirtualDisplay.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/io/Bytes.h"

using namespace platform;
using namespace testing_support;

namespace {

std::string program() { return Folders::data() + "/sample-window"; }

/// A way of showing the window's frames, and how the window is told to take it.
struct Way {
    std::string name;
    std::vector<std::string> arguments;
    /// The window system's context through EGL in place of GLX.
    bool egl;
    std::string presenting;
};

std::ostream& operator<<(std::ostream& out, const Way& way) { return out << way.name; }

const Way InPlace{"InPlace", {}, false, "parts shown in place"};

/// The sample scene in a real window that just fills a display of its own.
struct RealWindow : testing::Test {
    explicit RealWindow(const Way& taken = InPlace) : way(taken), game(withProgram(taken.arguments), options(taken)) {}

    static std::vector<std::string> withProgram(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), program());
        return arguments;
    }

    Process::Options options(const Way& way) const {
        Process::Options options = display.options();
        options.environment.push_back(way.egl ? "SDL_VIDEO_X11_FORCE_EGL=1" : "SDL_VIDEO_X11_FORCE_EGL");
        options.environment.emplace_back("VORNA_SOFTWARE_RENDERER");
        options.errorFile = log / "window.log";
        return options;
    }

    void SetUp() override {
        ASSERT_EQ(game.readLine(), "presenting " + way.presenting);
        ASSERT_EQ(game.readLine(), "size 450 800");
        ASSERT_EQ(game.readLine(), "shown");
        window = display.xdotool({"search", "--name", "sample"});
        display.xdotool({"windowfocus", "--sync", window});
    }

    /// The frames run and those that showed anything anew, as the window logs them. It answers between two frames, once
    /// it has taken the signals and events that came before this.
    std::pair<int64_t, int64_t> framesAndShown() {
        const auto logged = [&] {
            const Bytes bytes = readFile(log / "window.log").value_or(Bytes());
            return std::string(bytes.begin(), bytes.end());
        };
        const size_t before = logged().size();
        game.signal(SIGUSR1);
        // Only so long, however busy the machine.
        for (int waited = 0; waited < 20'000; waited += 5) {
            const std::string added = logged().substr(before);
            const size_t at = added.rfind("frames: ");
            if (at != std::string::npos && added.find('\n', at) != std::string::npos) {
                const size_t shown = added.find("shown: ", at);
                return {std::stoll(added.substr(at + 8)), std::stoll(added.substr(shown + 7))};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "the window does not say how many frames it has run";
        return {};
    }

    /// Until the window has run that many frames more: then what it took before this has been drawn, shown and
    /// counted (a frame's picture is counted in the next frame).
    void awaitFrames(int64_t frames) {
        const int64_t until = framesAndShown().first + frames;
        while (!HasFailure() && framesAndShown().first < until) {
        }
    }

    Way way;
    VirtualDisplay display{450, 800};
    TemporaryFolder log;
    Process game;
    std::string window;
};

/// The scene as it is drawn with no display, at a size and with the tap's square at a place if they are given.
Image drawnWithNoDisplay(std::vector<std::string> sizeAndMark = {}) {
    const TemporaryFolder folder;
    std::vector<std::string> arguments{program(), folder / "scene.png"};
    arguments.insert(arguments.end(), sizeAndMark.begin(), sizeAndMark.end());
    EXPECT_EQ(Process(arguments, {{"DISPLAY"}}).wait(), 0);
    return Image::decode(readFile(folder / "scene.png").value());
}

/// What the display shows from its top left corner, as large as `expected`, once the frames after what the window
/// has taken have been shown.
void expectShows(RealWindow& window, const Image& expected) {
    window.awaitFrames(2);
    const Image shown = window.display.capture();
    ASSERT_GE(shown.width, expected.width);
    ASSERT_GE(shown.height, expected.height);
    // A window's rows run the other way, so a pixel whose centre lies exactly on an edge may fall to the other side.
    size_t different = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const Color a = shown.at(x, y), b = expected.at(x, y);
            different += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2.5f / 255;
        }
    }
    EXPECT_LT(different, size_t(expected.width) * expected.height / 2000);
}

/// The game's screen between the window's bars, in a window of `width` x `height`.
Image withBars(const Image& screen, int width, int height) {
    Image window(width, height, Color::rgb(0x1c1410));
    const int left = (width - screen.width) / 2, top = (height - screen.height) / 2;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) window.set(left + x, top + y, screen.at(x, y));
    }
    return window;
}

/// The square of one tap goes and that of the next comes: only those parts of the window are drawn and shown.
void expectShowsTheLastOfTwoTaps(RealWindow& window) {
    window.display.xdotool({"mousemove", "100", "300", "click", "1"});
    EXPECT_EQ(window.game.readLine(), "tap 100 300");
    window.display.xdotool({"mousemove", "300", "620", "click", "1"});
    EXPECT_EQ(window.game.readLine(), "tap 300 620");
    expectShows(window, drawnWithNoDisplay({"450", "800", "300", "620"}));
}

/// Narrower than the game, the window shows it between bars, drawn whole once and then where it changed.
void expectsBarsOnceResized(RealWindow& window) {
    window.display.xdotool({"windowsize", window.window, "450", "500"});
    EXPECT_EQ(window.game.readLine(), "size 281 500");
    expectShows(window, withBars(drawnWithNoDisplay({"281", "500"}), 450, 500));
    window.display.xdotool({"mousemove", "144", "250", "click", "1"});
    EXPECT_EQ(window.game.readLine(), "tap 60 250");
    expectShows(window, withBars(drawnWithNoDisplay({"281", "500", "60", "250"}), 450, 500));
}

/// Each way that this machine's window system offers, on the renderer that it has, and as on a graphics card.
struct EachWay : RealWindow, testing::WithParamInterface<Way> {
    EachWay() : RealWindow(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Window, EachWay,
                         testing::Values(InPlace, Way{"AtRefresh", {"--hardware"}, false, "swapped whole"},
                                         Way{"CopiesWhole", {"--copies-whole"}, false, "swapped whole"},
                                         Way{"EglInPlace", {}, true, "swapped in place"},
                                         Way{"EglDamaged", {"--hardware"}, true, "swapped with what changed"}),
                         [](const testing::TestParamInfo<Way>& info) { return info.param.name; });

TEST_P(EachWay, ShowsWhatIsDrawnWithNoDisplay) { expectShows(*this, drawnWithNoDisplay()); }

/// Shown again after the window system had it hidden, from the picture that the window keeps.
TEST_P(EachWay, ShowsItsPictureAgainOnceMappedAgain) {
    display.xdotool({"windowunmap", window});
    EXPECT_EQ(game.readLine(), "pause");
    display.xdotool({"windowmap", window});
    EXPECT_EQ(game.readLine(), "resume");
    expectShows(*this, drawnWithNoDisplay());
}

/// Also where a back buffer was swapped away between the two taps: it is brought up to date with both.
TEST_P(EachWay, ShowsWhatChangedWhereItChanged) { expectShowsTheLastOfTwoTaps(*this); }

TEST_P(EachWay, ShowsTheGameBetweenBarsOnceResized) { expectsBarsOnceResized(*this); }

/// The scene is still, so after the first frames nothing is shown again, however many frames run.
TEST_P(EachWay, ShowsNoFrameInWhichNothingChanged) {
    // The first frames, and any that the focus brings.
    awaitFrames(10);
    const auto [frames, shown] = framesAndShown();
    awaitFrames(10);
    const auto [framesLater, shownLater] = framesAndShown();
    EXPECT_GT(framesLater, frames + 5);
    EXPECT_EQ(shownLater, shown);
}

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

/// Between two SIGUSR2 the window counts what it redrew and what changed in the pictures that it showed, read back
/// from them: here the tap's square of 60 x 60 pixels, drawn at one place and then at another, changes three squares
/// of pixels, and each of the two frames that drew them redrew at least the squares that they changed.
TEST_P(EachWay, CountsWhatItsFramesChangedFromTheShownPictures) {
    // Counting from the frame after the one that answers, which comes before the first tap, to a frame after the one
    // that counts the second tap's picture.
    game.signal(SIGUSR2);
    framesAndShown();
    display.xdotool({"mousemove", "100", "300", "click", "1"});
    EXPECT_EQ(game.readLine(), "tap 100 300");
    display.xdotool({"mousemove", "300", "620", "click", "1"});
    EXPECT_EQ(game.readLine(), "tap 300 620");
    awaitFrames(2);
    game.signal(SIGUSR2);
    std::string line;
    for (int waited = 0; waited < 20'000 && line.find(" pixels ") == std::string::npos; waited += 10) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string logged(asText(readFile(log / "window.log").value_or(Bytes())));
        if (const size_t at = logged.find("frame changes:"); at != std::string::npos) {
            line = logged.substr(at, logged.find('\n', at) - at);
        }
    }
    long frames = 0, redrawn = 0, changed = 0, pixels = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "frame changes: frames %ld redrawn %ld changed %ld pixels %ld", &frames,
                          &redrawn, &changed, &pixels),
              4)
        << line;
    constexpr long Square = 60 * 60;
    // At least the first tap's frame, the second's, and the one that counted it; more on an idle machine.
    EXPECT_GE(frames, 3);
    EXPECT_EQ(pixels, 450 * 800);
    EXPECT_NEAR(changed, 3 * Square, Square / 10);
    EXPECT_GE(redrawn, changed);
    EXPECT_LT(redrawn, pixels / 2);
}

TEST(NoDisplay, GivesOneLine) {
    Process game({program()}, {{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LSAN_OPTIONS=detect_leaks=0"}});
    EXPECT_THAT(game.readLine().value(), testing::StartsWith("there is no display"));
    EXPECT_EQ(game.readLine(), std::nullopt);
    EXPECT_EQ(game.wait(), 1);
}

}  // namespace
