// The whole game on a late-game save, as a player's machine runs it: each figure beside its limit.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "tests/support/play/Game.h"
#include "tests/support/scene/VirtualDisplay.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/io/Bytes.h"
#include "vorna-platform/render/Image.h"

namespace play {
namespace {

using testing_support::Process;
using Stopwatch = std::chrono::steady_clock;

double msSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// Whether the rows are only run through, as ./check runs them (`VORNA_BENCH_ONCE` set): each row goes through all its
/// screens and taps over stretches a tenth as long, so that a row that can no longer reach a screen fails there. Its
/// figures then mean nothing, and the table judges none of them.
bool runThrough() {
    static const bool set = std::getenv("VORNA_BENCH_ONCE") != nullptr;
    return set;
}

/// A stretch to measure over or to stay on a page: a tenth of it, and at least 200 ms, when the rows are run through.
std::chrono::milliseconds stretch(int ms) {
    return std::chrono::milliseconds(runThrough() ? std::max(200, ms / 10) : ms);
}

/// Far into the game: every feature open, high in the tower, many arts learnt at a high level, money for anything.
void lateGame(PlayerData& save) {
    everythingOpen(save);
    save.tabattle->index = 75;
    save.martial->curKungfu = 38;
    // Level 10, or the highest of the first three, which have 5, 6 and 8.
    for (int id = 1; id <= 38; ++id) {
        const int level = id <= 3 ? std::array{5, 6, 8}[id - 1] : 10;
        save.martial->kungfudatas.put(id, make<KungfuData>(KungfuData{.lv = level}));
    }
}

/// The game that the figures through the driver share, started once.
Game& lateGameRunning() {
    static Game game;
    [[maybe_unused]] static const bool started = (game.startWith(&lateGame), true);
    return game;
}

/// Records a figure and its limit, for the table: "NAME_most" is the highest acceptable value, "NAME_least" the lowest.
void report(benchmark::State& state, const std::string& name, double value, const std::string& limitKind,
            double limit) {
    state.counters[name] = value;
    state.counters[name + "_" + limitKind] = limit;
}

/// Runs one measurement, and turns a failure of the game into an error of the benchmark.
template <class Measure>
void once(benchmark::State& state, Measure measure) {
    for (auto _ : state) {
        try {
            measure();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

struct Page {
    const char* name;
    const char* button;
    const char* view;
};
constexpr Page Pages[] = {{"house", "UIMain/button1", "LayerHouse"},
                          {"town", "UIMain/button2", "LayerLife"},
                          {"battle", "UIMain/button3", "LayerBattle"},
                          {"tower", "UIMain/button4", "LayerTaBattle"},
                          {"bag", "UIMain/button5", "LayerBag"}};

/// Five seconds on the page, after it has settled.
void pageFrames(benchmark::State& state, const Page& page) {
    once(state, [&] {
        Game& game = lateGameRunning();
        game.tap(page.button).until(page.view).wait(1000).stats();
        const Stats stats = game.wait(5000).stats();
        report(state, "frameUsP99", static_cast<double>(stats.frameUsP99), "most", 1000);
        report(state, "drawCalls", static_cast<double>(stats.drawCalls), "most", 30);
    });
}

/// A button on a page, and the screen that it opens.
struct Screen {
    const char* page;
    const char* button;
    const char* view;
};
/// Each page, from another one, and then what the buttons of the house and the town open.
constexpr Screen Screens[] = {
    {"UIMain/button5", "UIMain/button1", "LayerHouse"},
    {"UIMain/button1", "UIMain/button2", "LayerLife"},
    {"UIMain/button1", "UIMain/button3", "LayerBattle"},
    {"UIMain/button1", "UIMain/button4", "LayerTaBattle"},
    {"UIMain/button1", "UIMain/button5", "LayerBag"},
    {"UIMain/button1", "UIMain/house/leftBtns/0", "BoardShop"},
    {"UIMain/button1", "UIMain/house/leftBtns/1", "UIQuest"},
    {"UIMain/button1", "UIMain/house/leftBtns/2", "BoardSign"},
    {"UIMain/button1", "LayerHouse/topBtns/0", "UISetting"},
    {"UIMain/button1", "LayerHouse/topBtns/1", "BoardManual"},
    {"UIMain/button1", "LayerHouse/rightBtns/1", "LayerRole"},
    {"UIMain/button1", "LayerHouse/rightBtns/2", "BoardLove"},
    {"UIMain/button1", "LayerHouse/rightBtns/3", "UIJinjie"},
    {"UIMain/button1", "LayerHouse/rightBtns/4", "UIShenqi"},
    {"UIMain/button2", "LayerLife/qian/abtn", "BoardPetpark"},
    {"UIMain/button2", "LayerLife/qian/wudaogebtn", "UIWudaoge"},
};

/// Taps the screen's own way out, or else the back key, once it has finished coming in.
void close(Game& game, const std::string& view) {
    game.wait(1000);
    constexpr std::string_view Exits[] = {"/button1", "/closebtn", "/pan0/closebtn", "/bg/closebtn", "/backbtn"};
    const std::vector<Seen> objects = game.objects();
    const auto isExit = [&](const Seen& seen) {
        return seen.tappable &&
               std::ranges::any_of(Exits, [&](std::string_view exit) { return seen.path == view + std::string(exit); });
    };
    const auto exit = std::ranges::find_if(objects, isExit);
    exit == objects.end() ? game.back() : game.tap(exit->path);
    game.untilGone(view);
}

/// From the tap to the first frame that shows the screen, on the main thread and with its loading: the first opening,
/// with nothing of it loaded yet.
void screenOpening(benchmark::State& state, const Screen& screen) {
    once(state, [&] {
        Game& game = lateGameRunning();
        game.tap(screen.page).until(screen.button);
        const Stopwatch::time_point start = Stopwatch::now();
        game.tapNow(screen.button).until(screen.view);
        report(state, "openMs", msSince(start), "most", 50);
        if (!std::string_view(screen.button).starts_with("UIMain/button")) close(game, screen.view);
    });
}

/// The ferris wheel of a player who has spun it 10,000 times, with a line of its history for each spin: from the tap to
/// the first frame that shows it, the second time, and its closing. A long history is to cost its lines and no more.
void longWheelHistory(benchmark::State& state) {
    once(state, [&] {
        constexpr int Spins = 10'000, FirstPrize = 601, Prizes = 10;
        Game game;
        game.startWith([](PlayerData& save) {
            lateGame(save);
            save.wheel->currentCount = Spins;
            auto& history = save.wheel->rewards.emplace();
            for (int spin = 0; spin < Spins; ++spin) history.add(FirstPrize + spin % Prizes);
        });
        const std::string wheel = "LayerLife/qian/motianlunbtn";
        game.tap("UIMain/button2");
        // It stands at the end of the town's street, which drags bring into sight.
        for (int drags = 0; drags < 6 && !(game.sees(wheel) && game.find(wheel).rect.width > 200); ++drags) {
            game.drag({500, 200}, {350, 200}).wait(1500);
        }
        game.tap(wheel).tap("UIWheel/closebtn").untilGone("UIWheel");
        Stopwatch::time_point start = Stopwatch::now();
        game.tapNow(wheel).until("UIWheel/closebtn");
        report(state, "openMs", msSince(start), "most", 300);
        game.wait(1000);
        start = Stopwatch::now();
        game.tapNow("UIWheel/closebtn").untilGone("UIWheel");
        report(state, "closeMs", msSince(start), "most", 300);
    });
}

/// Twenty seconds of play on the house page, run as fast as the driver can: the best of five, as other programs on the
/// machine only ever slow it down. The median frame's processor time says what the main thread alone would allow.
void driverSpeed(benchmark::State& state) {
    once(state, [&] {
        Game& game = lateGameRunning();
        game.tap("UIMain/button1").stats();
        double best = 0;
        for (int run = 0; run < (runThrough() ? 1 : 5); ++run) {
            const Stopwatch::time_point start = Stopwatch::now();
            game.wait(20'000);
            best = std::max(best, 20'000 / msSince(start));
        }
        report(state, "timesRealTime", best, "least", 100);
        state.counters["frameUsP50"] = static_cast<double>(game.stats().frameUsP50);
    });
}

std::string textOf(const std::string& path) {
    return std::string(platform::asText(platform::readFile(path).value_or(platform::Bytes())));
}

/// The process's memory as its status gives it, in megabytes: "VmHWM" the most that it has held, "VmRSS" what it
/// holds now.
double megabytes(const Process& process, std::string_view field = "VmHWM") {
    std::ifstream status(fmt::format("/proc/{}/status", process.id()));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("no {} in /proc", field));
}

/// Waits until the log says so; false after `patienceMs`.
bool awaitLog(const std::string& log, std::string_view words, int patienceMs) {
    const Stopwatch::time_point start = Stopwatch::now();
    while (textOf(log).find(words) == std::string::npos) {
        if (msSince(start) > patienceMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// The share of the pixels that differ between two pictures of the display.
double changedShare(const platform::Image& before, const platform::Image& after) {
    size_t changed = 0;
    for (size_t at = 0; at < before.pixels.size(); at += 4) {
        changed += std::memcmp(&before.pixels[at], &after.pixels[at], 3) != 0;
    }
    return static_cast<double>(changed) / static_cast<double>(before.pixels.size() / 4);
}

/// Where the window lies on the display, and how many of the display's pixels a design unit takes: a point of the
/// design, as the driver gives it, is then a point of the display.
struct Placement {
    double left = 0;
    double top = 0;
    double scale = 1;

    std::pair<std::string, std::string> at(double x, double y) const {
        return {std::to_string(static_cast<int>(left + x * scale)), std::to_string(static_cast<int>(top + y * scale))};
    }
};

/// Of the window of `process`, once it shows.
Placement placementOf(const testing_support::VirtualDisplay& display, const Process& process) {
    Process tool({"xdotool", "search", "--sync", "--onlyvisible", "--all", "--pid", std::to_string(process.id()),
                  "--name", ".", "getwindowgeometry", "--shell"},
                 display.options());
    std::map<std::string, double> values;
    while (const std::optional<std::string> line = tool.readLine()) {
        if (const size_t equals = line->find('='); equals != std::string::npos && line->find("WINDOW") != 0) {
            values[line->substr(0, equals)] = std::stod(line->substr(equals + 1));
        }
    }
    if (tool.wait() != 0 || !values.contains("HEIGHT")) throw std::runtime_error("the window's place is not known");
    // The game keeps the design's shape between bars.
    const double scale =
        std::min(values["WIDTH"] / platform::Screen::DesignWidth, values["HEIGHT"] / platform::Screen::DesignHeight);
    return {values["X"] + (values["WIDTH"] - scale * platform::Screen::DesignWidth) / 2,
            values["Y"] + (values["HEIGHT"] - scale * platform::Screen::DesignHeight) / 2, scale};
}

/// A tap as a player's, held for a tenth of a second, at a point of the design.
void tapAt(const testing_support::VirtualDisplay& display, const Placement& place, double x, double y) {
    const auto [atX, atY] = place.at(x, y);
    display.xdotool({"mousemove", atX, atY, "mousedown", "1", "sleep", "0.12", "mouseup", "1"});
}

/// A finger's drag from one point of the design to another in a fifth of a second, resting before it lifts, as the
/// driver drags.
void dragAt(const testing_support::VirtualDisplay& display, const Placement& place, platform::Vec2 from,
            platform::Vec2 to) {
    constexpr int Steps = 12;
    const auto [fromX, fromY] = place.at(from.x, from.y);
    std::vector<std::string> words{"mousemove", fromX, fromY, "mousedown", "1"};
    for (int step = 1; step <= Steps; ++step) {
        const platform::Vec2 point = platform::mix(from, to, static_cast<float>(step) / Steps);
        const auto [x, y] = place.at(point.x, point.y);
        words.insert(words.end(), {"sleep", "0.016", "mousemove", x, y});
    }
    words.insert(words.end(), {"sleep", "0.2", "mouseup", "1"});
    display.xdotool(words);
}

/// Waits until the log says so after its first `from` bytes; false after `patienceMs`.
bool awaitLogAfter(const std::string& log, size_t from, std::string_view words, int patienceMs) {
    const Stopwatch::time_point start = Stopwatch::now();
    while (textOf(log).find(words, from) == std::string::npos) {
        if (msSince(start) > patienceMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// Taps a point of the design, and waits for the log to say what the tap did: a tap that missed is an error.
void tapUntilLogged(const testing_support::VirtualDisplay& display, const Placement& place, platform::Vec2 point,
                    const std::string& log, const std::string& words) {
    const size_t before = textOf(log).size();
    tapAt(display, place, point.x, point.y);
    if (!awaitLogAfter(log, before, words, 10'000)) {
        throw std::runtime_error(fmt::format("a tap at {}, {} did not lead to \"{}\"", point.x, point.y, words));
    }
}

/// The drag along the town's street that brings the ferris wheel, at its end, into sight.
constexpr platform::Vec2 StreetFrom{500, 200}, StreetTo{350, 200};

/// Points of the design that the taps of the rows in a window aim at: the middles of the controls, found by the driver
/// on the late-game save as the screens now lay them out, so that the taps follow a screen that moves its buttons.
/// `outsideRewards` is a blank place outside the rewards, which closes them, and below their paper.
struct Aims {
    platform::Vec2 takeEarnings, outsideRewards, shop, shopClose, wheel, spin, wheelClose;
};

const Aims& aims() {
    static const Aims found = [] {
        Game game;
        game.startWith(&lateGame).restart(2 * Hour);
        // The middle of what shows of a control in the window.
        const auto middle = [&](const std::string& path) {
            const platform::Rect rect = game.until(path).find(path).rect;
            const float left = std::max(rect.x, 0.0f), top = std::max(rect.y, 0.0f);
            const float right = std::min(rect.right(), static_cast<float>(platform::Screen::DesignWidth));
            const float bottom = std::min(rect.bottom(), static_cast<float>(platform::Screen::DesignHeight));
            if (right <= left || bottom <= top) throw std::runtime_error(path + " does not show in the window");
            return platform::Vec2{(left + right) / 2, (top + bottom) / 2};
        };
        Aims points{};
        points.takeEarnings = middle("BoardOffline/button1");
        game.tap("BoardOffline/button1").until("BoardGetprops/list1");
        // Halfway from the foot of the paper, which ends with the list of what was got, to the foot of the window.
        const float paperFoot = game.find("BoardGetprops/list1").rect.bottom();
        points.outsideRewards = {platform::Screen::DesignWidth / 2.0f,
                                 (paperFoot + platform::Screen::DesignHeight) / 2};
        game.tap(Target(points.outsideRewards.x, points.outsideRewards.y)).untilGone("BoardGetprops");
        points.shop = middle("UIMain/house/leftBtns/0");
        game.tap("UIMain/house/leftBtns/0");
        points.shopClose = middle("BoardShop/button1");
        game.tap("BoardShop/button1").untilGone("BoardShop").tap("UIMain/button2");
        game.drag(Target(StreetFrom.x, StreetFrom.y), Target(StreetTo.x, StreetTo.y)).wait(1500);
        points.wheel = middle("LayerLife/qian/motianlunbtn");
        game.tap("LayerLife/qian/motianlunbtn");
        points.spin = middle("UIWheel/okbtn");
        points.wheelClose = middle("UIWheel/closebtn");
        return points;
    }();
    return found;
}

/// From the town page: the ferris wheel stands at the end of the town's street, which a drag brings into sight.
void openWheel(const testing_support::VirtualDisplay& display, const Placement& place, const std::string& log) {
    dragAt(display, place, StreetFrom, StreetTo);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    tapUntilLogged(display, place, aims().wheel, log, "显示:UIWheelLogic");
}

/// Waits until the offline earnings, which every return after time away shows, have come in.
void awaitEarnings(const std::string& log) {
    if (!awaitLog(log, "显示:BoardOfflineLogic", 30'000)) throw std::runtime_error("no offline earnings");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

/// Once the offline earnings show, their button, then a blank place outside the rewards that it shows, which closes
/// them: left open, their glow changes half the window in every frame. The game's log is to confirm each tap.
void takeEarnings(const testing_support::VirtualDisplay& display, const Placement& place, const std::string& log) {
    awaitEarnings(log);
    tapUntilLogged(display, place, aims().takeEarnings, log, "显示:BoardGetpropsLogic");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    tapUntilLogged(display, place, aims().outsideRewards, log, "销毁:BoardGetpropsLogic");
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

/// A page covers most of the window; what changes on one page over time is much less.
constexpr double NewPage = 0.3;

/// Taps a page's button in the bottom bar as a player does, held for a tenth of a second, and gives the real time from
/// the finger's lift, when the page is chosen, to the first picture of the display that shows another page than
/// `shown`, to within a capture of the display. The point is the display's, where the window shows on it.
double tapPage(const testing_support::VirtualDisplay& display, int button, const platform::Image& shown) {
    display.xdotool({"mousemove", std::to_string(88 + 150 * button), "1290", "mousedown", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    const Stopwatch::time_point lift = Stopwatch::now();
    display.xdotool({"mouseup", "1"});
    while (changedShare(shown, display.capture()) < NewPage) {
        if (msSince(lift) > 5000) {
            throw std::runtime_error(
                fmt::format("the tap on the {} page's button did not show it", Pages[button].name));
        }
    }
    return msSince(lift);
}

/// Takes the offline earnings and closes the rewards that they give, opens the shop from the house and closes it, then
/// taps each page's button in the bottom bar, stays ten seconds on each page, opens the ferris wheel's board from the
/// town and closes it, and ends on the house. A tap that showed no other page, such as one that only closed a popup, is
/// an error, and so is one on a board's button that the log does not confirm. Gives the time that the town took to
/// show.
double visitEveryPage(const testing_support::VirtualDisplay& display, const Placement& place, const std::string& log) {
    const auto OnEachPage = stretch(10'000);
    takeEarnings(display, place, log);
    tapUntilLogged(display, place, aims().shop, log, "显示:BoardShopLogic");
    std::this_thread::sleep_for(OnEachPage);
    tapUntilLogged(display, place, aims().shopClose, log, "销毁:BoardShopLogic");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    platform::Image shown = display.capture();
    double townMs = 0;
    for (const int button : {1, 2, 3, 4, 0}) {
        const double showingMs = tapPage(display, button, shown);
        std::this_thread::sleep_for(OnEachPage);
        if (button == 1) {
            townMs = showingMs;
            openWheel(display, place, log);
            std::this_thread::sleep_for(OnEachPage);
            tapUntilLogged(display, place, aims().wheelClose, log, "销毁:UIWheelLogic");
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        shown = display.capture();
    }
    return townMs;
}

/// A late-game save, an X server of the bench's size and a folder of the window's own, for the benches in a window.
struct LateGameInAWindow {
    /// The taps are found first, so that the driver that finds them runs beside no measurement.
    LateGameInAWindow() {
        aims();
        saved.startWith(&lateGame).quit();
    }

    Game saved;
    testing_support::VirtualDisplay display{750, 1334};
    testing_support::TemporaryFolder folder;
};

/// How much longer than a page that kept its pictures a page that comes back may take to show, in real time: longer,
/// and the game is seen to freeze.
constexpr double MostWaitMs = 100;

/// The loading screen's bar runs this long, and then the main screen opens: it is to show at most this much later.
constexpr double LoadingBarMs = 1500;
constexpr double MainScreenOverFloorMs = 150;

/// The game itself in a window, on a late-game save: when its loading screen shows, when the main screen shows beside
/// the floor that the loading screen and its bar set, what memory it takes once it has run for a while on the main
/// screen, and once every page has shown, against an empty window's, and how long the town takes to show the first
/// time and when it comes back after it has let its pictures go, beside the house back at once.
void realWindow(benchmark::State& state) {
    once(state, [&] {
        const LateGameInAWindow window;
        const Game& saved = window.saved;
        const testing_support::VirtualDisplay& display = window.display;
        const testing_support::TemporaryFolder& folder = window.folder;

        Process::Options options = display.options();
        options.errorFile = folder / "empty.log";
        double emptyMegabytes = 0;
        {
            Process empty({platform::Folders::data() + "/vorna-empty-window"}, options);
            std::this_thread::sleep_for(std::chrono::seconds(3));
            emptyMegabytes = megabytes(empty);
            empty.signal(SIGTERM);
            empty.wait();
        }

        options.errorFile = folder / "game.log";
        const Stopwatch::time_point start = Stopwatch::now();
        Process game({platform::Folders::data() + "/vorna", "--data-dir", saved.dataFolder()}, options);
        if (!awaitLog(options.errorFile, "显示:UILoadingLogic", 10'000)) throw std::runtime_error("no loading screen");
        const double loadingScreenMs = msSince(start);
        report(state, "loadingScreenMs", loadingScreenMs, "most", 700);
        if (!awaitLog(options.errorFile, "显示:UIMainLogic", 60'000)) throw std::runtime_error("no main screen");
        // The floor of the start's own timings: the loading screen, and its bar of a fixed time.
        const double startFloorMs = loadingScreenMs + LoadingBarMs;
        state.counters["mainScreenFloorMs"] = startFloorMs;
        report(state, "mainScreenMs", msSince(start), "most", startFloorMs + MainScreenOverFloorMs);
        std::this_thread::sleep_for(stretch(10'000));
        report(state, "peakMBOverEmptyWindow", megabytes(game) - emptyMegabytes, "most", 150);
        const double townFirstMs = visitEveryPage(display, placementOf(display, game), options.errorFile);
        report(state, "peakMBOverEmptyWindowAfterEveryPage", megabytes(game) - emptyMegabytes, "most", 150);
        // What the pages left behind.
        std::this_thread::sleep_for(stretch(5000));
        report(state, "heldMBOverEmptyWindowAfterEveryPage", megabytes(game, "VmRSS") - emptyMegabytes, "most", 120);
        // The town, away for more than thirty seconds, has let its pictures go and decodes them again; the house, away
        // for a moment, still has its own: the time that the taps and the captures take, and the yardstick of the wait.
        const double townAgainMs = tapPage(display, 1, display.capture());
        const double houseBackMs = tapPage(display, 0, display.capture());
        state.counters["townShowsFirstMs"] = townFirstMs;
        report(state, "townShowsAgainMs", townAgainMs, "most", houseBackMs + MostWaitMs);
        state.counters["houseShowsBackMs"] = houseBackMs;
        state.counters["emptyWindowMB"] = emptyMegabytes;
        game.signal(SIGTERM);
        if (game.wait() != 0) throw std::runtime_error("the game did not quit cleanly:\n" + textOf(options.errorFile));
    });
}

/// Processor time of all the process's threads, in milliseconds, from /proc.
double processorMs(const Process& process) {
    std::string stat;
    std::getline(std::ifstream(fmt::format("/proc/{}/stat", process.id())), stat);
    // The fields after the name, which may hold spaces, from the state on: user time is the 12th, system the 13th.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 0; index < 13 && fields >> field; ++index) {
        if (index >= 11) ticks += std::stod(field);
    }
    return ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// How many frames the window has run: it logs the count when it gets SIGUSR1.
int64_t framesSoFar(Process& process, const std::string& log) {
    const size_t before = textOf(log).size();
    process.signal(SIGUSR1);
    for (int waited = 0; waited < 10'000; waited += 2) {
        const std::string added = textOf(log).substr(before);
        if (const size_t at = added.rfind("frames: "); at != std::string::npos && added.find('\n', at) != added.npos) {
            return std::stoll(added.substr(at + 8));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    throw std::runtime_error("the window does not say how many frames it has run");
}

struct FrameCost {
    double processorMsPerFrame;
    double framesPerSecond;
};

/// Processor time a frame and the frame rate over a stretch, four seconds unless said, of a window that has settled.
FrameCost frameCost(Process& process, const std::string& log, int stretchMs = 4000) {
    const int64_t frames = framesSoFar(process, log);
    const double processor = processorMs(process);
    const Stopwatch::time_point start = Stopwatch::now();
    std::this_thread::sleep_for(stretch(stretchMs));
    const double processorUsed = processorMs(process) - processor;
    const double elapsedMs = msSince(start);
    const auto framesRun = static_cast<double>(framesSoFar(process, log) - frames);
    return {processorUsed / std::max(1.0, framesRun), framesRun * 1000 / elapsedMs};
}

/// What drawing costs the processor in a window, all threads, against an empty window of the same kind in the same
/// run: the settled house page, the battle page and the bag. Then the house page on two cores, whose frame rate is to
/// hold.
void windowFrameCost(benchmark::State& state) {
    once(state, [&] {
        const LateGameInAWindow window;
        const Game& saved = window.saved;
        const testing_support::VirtualDisplay& display = window.display;
        const testing_support::TemporaryFolder& folder = window.folder;
        for (const bool twoCores : {false, true}) {
            const std::vector<std::string> pinned =
                twoCores ? std::vector<std::string>{"taskset", "-c", "0,1"} : std::vector<std::string>{};
            const auto command = [&](std::vector<std::string> words) {
                words.insert(words.begin(), pinned.begin(), pinned.end());
                return words;
            };
            Process::Options options = display.options();
            options.errorFile = folder / fmt::format("empty-{}.log", twoCores);
            Process empty(command({platform::Folders::data() + "/vorna-empty-window"}), options);
            std::this_thread::sleep_for(std::chrono::seconds(2));
            const FrameCost emptyCost = frameCost(empty, options.errorFile);
            empty.signal(SIGTERM);
            empty.wait();

            // Each game starts from the same save, so that each has the same earnings to take: the game saves when
            // it quits.
            const std::string data = folder / fmt::format("data-{}", twoCores);
            std::filesystem::copy(saved.dataFolder(), data, std::filesystem::copy_options::recursive);
            options.errorFile = folder / fmt::format("game-{}.log", twoCores);
            Process game(command({platform::Folders::data() + "/vorna", "--data-dir", data}), options);
            if (!awaitLog(options.errorFile, "显示:UIMainLogic", 60'000)) throw std::runtime_error("no main screen");
            takeEarnings(display, placementOf(display, game), options.errorFile);
            std::this_thread::sleep_for(stretch(2000));
            const FrameCost house = frameCost(game, options.errorFile);
            if (twoCores) {
                state.counters["emptyWindowCpuMsPerFrameOnTwoCores"] = emptyCost.processorMsPerFrame;
                state.counters["houseCpuMsPerFrameOnTwoCores"] = house.processorMsPerFrame;
                report(state, "houseFramesPerSecondOnTwoCores", house.framesPerSecond, "least", 58);
            } else {
                state.counters["emptyWindowCpuMsPerFrame"] = emptyCost.processorMsPerFrame;
                report(state, "houseCpuMsPerFrame", house.processorMsPerFrame, "most",
                       3 * emptyCost.processorMsPerFrame);
                constexpr std::pair<const char*, int> Pages[] = {{"battle", 2}, {"bag", 4}};
                for (const auto& [page, button] : Pages) {
                    // A tap that showed no other page would measure the house again.
                    tapPage(display, button, display.capture());
                    std::this_thread::sleep_for(stretch(3000));
                    const double cost = frameCost(game, options.errorFile).processorMsPerFrame;
                    if (std::string_view(page) == "battle") {
                        report(state, "battleCpuMsPerFrame", cost, "most", 8 * emptyCost.processorMsPerFrame);
                    } else {
                        state.counters["bagCpuMsPerFrame"] = cost;
                    }
                }
            }
            game.signal(SIGTERM);
            if (game.wait() != 0) {
                throw std::runtime_error("the game did not quit cleanly:\n" + textOf(options.errorFile));
            }
        }
    });
}

struct Shares {
    /// Of the window's pixels, a frame.
    double redrawn;
    double changed;
};

/// The share of the window that each frame redrew, and of its pixels that differ from the frame before, over a
/// stretch: the window counts them between two SIGUSR2 and logs them.
Shares frameChanges(Process& process, const std::string& log, int stretchMs) {
    const size_t before = textOf(log).size();
    process.signal(SIGUSR2);
    std::this_thread::sleep_for(stretch(stretchMs));
    process.signal(SIGUSR2);
    if (!awaitLogAfter(log, before, "frame changes:", 10'000) || !awaitLogAfter(log, before, " pixels ", 10'000)) {
        throw std::runtime_error("the window does not say what its frames changed");
    }
    const std::string added = textOf(log).substr(textOf(log).find("frame changes:", before));
    int64_t frames = 0, redrawn = 0, changed = 0, pixels = 0;
    if (std::sscanf(added.c_str(), "frame changes: frames %ld redrawn %ld changed %ld pixels %ld", &frames, &redrawn,
                    &changed, &pixels) != 4 ||
        frames == 0 || pixels == 0) {
        throw std::runtime_error("the window counted no frame changes: " + added.substr(0, added.find('\n')));
    }
    const auto share = [&](int64_t count) {
        return static_cast<double>(count) / static_cast<double>(frames) / static_cast<double>(pixels);
    };
    return {share(redrawn), share(changed)};
}

/// A save far into the game whose last house has every piece of furniture.
void everyPiece(PlayerData& save) {
    lateGame(save);
    constexpr int LastHouse = 7;
    save.house->level = LastHouse;
    for (int house = 1; house <= LastHouse; ++house) {
        auto pieces = make<SDHouseLevelData>();
        // The first house has nine places, the others twelve; one of the second's was never sold.
        for (int id = 901 + house * 100; id % 100 <= (house == 1 ? 9 : 12); ++id) {
            if (id != 1005) pieces->locks.put(id, true);
        }
        save.house->levels.put(house, pieces);
    }
}

/// Each page of the game that costs the most to draw, in the window, against the empty window in the same run: the
/// processor time of all threads a frame, and the share of the window redrawn against the share that changed from
/// one frame to the next, read back from the shown pictures. Each tap is to be confirmed by the log, or by the page
/// that the display shows.
void everyPageDrawn(benchmark::State& state) {
    once(state, [&] {
        aims();
        const testing_support::VirtualDisplay display{750, 1334};
        const testing_support::TemporaryFolder folder;
        Game saved;
        saved.startWith(&everyPiece).quit();

        Process::Options options = display.options();
        options.errorFile = folder / "empty.log";
        Process empty({platform::Folders::data() + "/vorna-empty-window"}, options);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double emptyMs = frameCost(empty, options.errorFile).processorMsPerFrame;
        empty.signal(SIGTERM);
        empty.wait();
        state.counters["emptyWindowCpuMsPerFrame"] = emptyMs;

        options.errorFile = folder / "game.log";
        const std::string& log = options.errorFile;
        Process game({platform::Folders::data() + "/vorna", "--data-dir", saved.dataFolder()}, options);
        if (!awaitLog(log, "显示:UIMainLogic", 60'000)) throw std::runtime_error("no main screen");
        const Placement place = placementOf(display, game);

        const auto measure = [&](const std::string& page, double mostTimesEmpty, int stretchMs) {
            std::this_thread::sleep_for(stretch(2000));
            const double cost = frameCost(game, log, stretchMs).processorMsPerFrame;
            const Shares shares = frameChanges(game, log, stretchMs);
            report(state, page + "CpuMsPerFrame", cost, "most", mostTimesEmpty * emptyMs);
            report(state, page + "RedrawnPercent", 100 * shares.redrawn, "most", 3 * 100 * shares.changed);
            state.counters[page + "ChangedPercent"] = 100 * shares.changed;
        };
        constexpr int Stretch = 4000, Battle = 20'000;
        constexpr double Most = 3, MostInBattle = 4;

        // Every return after time away opens the rewards of the earnings.
        awaitEarnings(log);
        tapUntilLogged(display, place, aims().takeEarnings, log, "显示:BoardGetpropsLogic");
        measure("rewardsBoard", Most, Stretch);
        tapUntilLogged(display, place, aims().outsideRewards, log, "销毁:BoardGetpropsLogic");
        measure("lastHouseFurnished", Most, Stretch);

        tapUntilLogged(display, place, aims().shop, log, "显示:BoardShopLogic");
        measure("shop", Most, Stretch);
        tapUntilLogged(display, place, aims().shopClose, log, "销毁:BoardShopLogic");

        tapPage(display, 1, display.capture());
        std::this_thread::sleep_for(std::chrono::seconds(1));
        openWheel(display, place, log);
        measure("wheelBoard", Most, Stretch);
        // The spin takes some seconds before its prize shows.
        tapUntilLogged(display, place, aims().spin, log, "显示:BoardGetpropsLogic");
        measure("spinRewardsBoard", Most, Stretch);
        tapUntilLogged(display, place, aims().outsideRewards, log, "销毁:BoardGetpropsLogic");

        tapPage(display, 3, display.capture());
        measure("tower", Most, Stretch);
        tapPage(display, 2, display.capture());
        measure("battle20s", MostInBattle, Battle);

        game.signal(SIGTERM);
        if (game.wait() != 0) throw std::runtime_error("the game did not quit cleanly:\n" + textOf(log));
    });
}

const bool registered = [] {
    for (const Page& page : Pages) {
        benchmark::RegisterBenchmark(fmt::format("{} page, late in the game", page.name).c_str(), pageFrames, page)
            ->Iterations(1);
    }
    for (const Screen& screen : Screens) {
        benchmark::RegisterBenchmark(fmt::format("opening {}", screen.view).c_str(), screenOpening, screen)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("the ferris wheel after 10,000 spins", longWheelHistory)->Iterations(1);
    benchmark::RegisterBenchmark("the driver against real time", driverSpeed)->Iterations(1);
    benchmark::RegisterBenchmark("the game in a window", realWindow)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("drawing in a window", windowFrameCost)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("drawing the costliest pages in a window", everyPageDrawn)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
}  // namespace play
