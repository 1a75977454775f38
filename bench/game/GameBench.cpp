// The whole game on a late-game save, as a player's machine runs it: each figure beside its limit.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "tests/support/play/Game.h"
#include "tests/support/scene/VirtualDisplay.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/io/Bytes.h"
#include "vorna-platform/render/Image.h"

namespace play {
namespace {

using testing_support::Process;
using Stopwatch = std::chrono::steady_clock;

double msSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// Far into the game: every feature open, high in the tower, many arts learnt at a high level, money for anything.
void lateGame(PlayerData& save) {
    everythingOpen(save);
    save.tabattle->index = 75;
    save.martial->curKungfu = 38;
    for (int id = 1; id <= 38; ++id) save.martial->kungfudatas.put(id, make<KungfuData>(KungfuData{.lv = 10}));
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

/// Twenty seconds of play on the house page, run as fast as the driver can: the best of five, as other programs on the
/// machine only ever slow it down. The median frame's processor time says what the main thread alone would allow.
void driverSpeed(benchmark::State& state) {
    once(state, [&] {
        Game& game = lateGameRunning();
        game.tap("UIMain/button1").stats();
        double best = 0;
        for (int run = 0; run < 5; ++run) {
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

/// A tap as a player's, held for a tenth of a second, at a point of the display.
void tap(const testing_support::VirtualDisplay& display, int x, int y) {
    display.xdotool(
        {"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "sleep", "0.12", "mouseup", "1"});
}

/// The earnings' button, then a blank place outside the rewards that it shows, which closes them: left open, their
/// glow changes half the window in every frame. The game's log is to say that they went.
void takeEarnings(const testing_support::VirtualDisplay& display, const std::string& log) {
    tap(display, 243, 1015);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    tap(display, 375, 900);
    if (!awaitLog(log, "销毁:BoardGetpropsLogic", 5'000))
        throw std::runtime_error("the earnings' rewards did not close");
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

/// Takes the offline earnings and closes the rewards that they give, then taps each page's button in the bottom bar,
/// stays ten seconds on each page, and ends on the house. A tap that showed no other page, such as one that only
/// closed a popup, is an error. Gives the time that the town took to show.
double visitEveryPage(const testing_support::VirtualDisplay& display, const std::string& log) {
    constexpr auto OnEachPage = std::chrono::seconds(10);
    takeEarnings(display, log);
    platform::Image shown = display.capture();
    double townMs = 0;
    for (const int button : {1, 2, 3, 4, 0}) {
        const double showingMs = tapPage(display, button, shown);
        if (button == 1) townMs = showingMs;
        std::this_thread::sleep_for(OnEachPage);
        shown = display.capture();
    }
    return townMs;
}

/// A late-game save, an X server of the bench's size and a folder of the window's own, for the benches in a window.
struct LateGameInAWindow {
    LateGameInAWindow() { saved.startWith(&lateGame).quit(); }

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
        std::this_thread::sleep_for(std::chrono::seconds(10));
        report(state, "peakMBOverEmptyWindow", megabytes(game) - emptyMegabytes, "most", 150);
        const double townFirstMs = visitEveryPage(display, options.errorFile);
        report(state, "peakMBOverEmptyWindowAfterEveryPage", megabytes(game) - emptyMegabytes, "most", 150);
        // What the pages left behind.
        std::this_thread::sleep_for(std::chrono::seconds(5));
        report(state, "heldMBOverEmptyWindowAfterEveryPage", megabytes(game, "VmRSS") - emptyMegabytes, "most", 120);
        // The town, away for forty seconds, has let its pictures go and decodes them again; the house, away for a
        // moment, still has its own: the time that the taps and the captures take, and the yardstick of the wait.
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
    for (int waited = 0; waited < 2000; waited += 2) {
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

/// Processor time a frame and the frame rate over four seconds of a window that has settled.
FrameCost frameCost(Process& process, const std::string& log) {
    constexpr int StretchMs = 4000;
    const int64_t frames = framesSoFar(process, log);
    const double processor = processorMs(process);
    const Stopwatch::time_point start = Stopwatch::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(StretchMs));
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
            std::this_thread::sleep_for(std::chrono::seconds(3));
            takeEarnings(display, options.errorFile);
            std::this_thread::sleep_for(std::chrono::seconds(2));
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
                    std::this_thread::sleep_for(std::chrono::seconds(3));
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

const bool registered = [] {
    for (const Page& page : Pages) {
        benchmark::RegisterBenchmark(fmt::format("{} page, late in the game", page.name).c_str(), pageFrames, page)
            ->Iterations(1);
    }
    for (const Screen& screen : Screens) {
        benchmark::RegisterBenchmark(fmt::format("opening {}", screen.view).c_str(), screenOpening, screen)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("the driver against real time", driverSpeed)->Iterations(1);
    benchmark::RegisterBenchmark("the game in a window", realWindow)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("drawing in a window", windowFrameCost)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
}  // namespace play
