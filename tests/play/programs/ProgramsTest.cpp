#include <fmt/format.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "tests/support/play/Game.h"
#include "tests/support/scene/VirtualDisplay.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/render/Image.h"

using namespace play;
using platform::Folders;
using testing_support::Process;

namespace {

struct Programs : testing::Test {
    /// Runs a program with no display, and gives its standard error.
    std::string complaintOf(std::vector<std::string> command) const {
        command.front() = Folders::data() + "/" + command.front();
        std::filesystem::remove(folder / "errors");
        const Process::Options options{{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LSAN_OPTIONS=detect_leaks=0"},
                                       folder / "errors"};
        EXPECT_EQ(Process(command, options).wait(), 1);
        return std::string(platform::asText(platform::readFile(folder / "errors").value()));
    }

    testing_support::TemporaryFolder folder;
};

MATCHER_P(IsOneLineWith, text, "") { return std::ranges::count(arg, '\n') == 1 && arg.find(text) != arg.npos; }

TEST_F(Programs, SayInOneLineWhyTheGameCannotStart) {
    EXPECT_THAT(complaintOf({"vorna", "--data-dir", folder / "data"}), IsOneLineWith("no display"));
    EXPECT_THAT(complaintOf({"vorna", "--data-dir", folder / "data", "--content", folder.path()}),
                IsOneLineWith("./play"));
    Game first;
    first.wait(0);
    EXPECT_THAT(complaintOf({"vorna", "--data-dir", first.dataFolder()}), IsOneLineWith("already running"));
}

TEST_F(Programs, TheWindowReachesTheMainScreenAndSavesOnSigterm) {
    Game game;
    const testing_support::VirtualDisplay display(400, 700);
    Process::Options options = display.options();
    options.errorFile = folder / "log";
    Process window({Folders::data() + "/vorna", "--data-dir", game.dataFolder()}, options);
    const auto log = [&] { return platform::readFile(options.errorFile).value_or(platform::Bytes()); };
    for (int polls = 0; platform::asText(log()).find("显示:UIMainLogic") == std::string::npos; ++polls) {
        ASSERT_LT(polls, 6000) << platform::asText(log());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Without the saves made so far, only the one at the end can be there.
    std::filesystem::remove(game.saveFile());
    window.signal(SIGTERM);
    EXPECT_EQ(window.wait(), 0);
    game.editSave([](PlayerData& save) { EXPECT_NE(save.saveUuid, ""); });
}

TEST_F(Programs, AScriptStopsAtItsFirstFailureWithAPicture) {
    platform::writeFile(folder / "script", platform::toBytes("# a comment\nwait 100\n\nexpect BoardNever\nwait 1\n"));
    Process driver({Folders::data() + "/vorna-drive", folder / "script"},
                   {{"TMPDIR=" + folder.path()}, folder / "errors"});
    EXPECT_THAT(driver.readLine().value(), testing::StartsWith(R"({"ok":true)"));
    const JsonData failure = JsonData::parse(driver.readLine().value());
    EXPECT_EQ(driver.readLine(), std::nullopt);
    EXPECT_EQ(driver.wait(), 1);
    EXPECT_EQ(static_cast<int>(failure["line"]), 4);
    EXPECT_EQ(platform::Image::decode(platform::readFile(failure["picture"].ToString()).value()).height, 1334);
}

TEST_F(Programs, TheSameSeedAndClockGiveTheSameRun) {
    const auto play = [] {
        Game game;
        JsonData record = game.start().monkey(40).record();
        // These name the machine and the save, and are meant to differ.
        record.Remove("saveDid");
        record.Remove("saveUuid");
        return record.ToJson() + game.run("screen").ToJson();
    };
    EXPECT_EQ(play(), play());
}

enum class Progress { New, Mid, Late };

/// Whether a view is a screen that the player opened and must be able to close. The main screen's pages, the guide
/// and the passing tips are not.
bool isScreen(std::string_view view) {
    return (view.starts_with("UI") || view.starts_with("Board") || view.starts_with("System")) && view != "UIMain";
}

/// Where a player taps to get out of a screen: the controls named as closing, the rest from the top down, then the
/// screen itself, which some close on a tap anywhere.
std::vector<platform::Vec2> exitsOf(const std::string& screen, std::vector<Seen> objects) {
    static const std::set<std::string_view> closing{"closebtn", "backbtn", "exitBtn", "button1"};
    std::erase_if(objects, [&](const Seen& object) {
        // Its way out ends the game.
        return !object.tappable || !object.path.starts_with(screen + "/") || screen == "SystemRealName";
    });
    std::ranges::reverse(objects);
    // A row's button of the same name is no way out.
    std::ranges::stable_partition(objects, [](const Seen& object) {
        return std::ranges::count(object.path, '/') <= 2 &&
               closing.contains(std::string_view(object.path).substr(object.path.rfind('/') + 1));
    });
    std::vector<platform::Vec2> points;
    for (const Seen& object : objects) points.push_back(object.rect.center());
    points.insert(points.end(), {{375, 120}, {375, 1250}, {375, 667}});
    return points;
}

/// The topmost screen that shows; empty when there is none. A screen on a page that is not shown waits for the
/// player's return.
std::string topScreen(const std::vector<std::string>& views, const std::vector<Seen>& objects) {
    const auto shows = [&](const std::string& view) {
        return isScreen(view) &&
               std::ranges::any_of(objects, [&](const Seen& object) { return object.path.starts_with(view + "/"); });
    };
    const auto top = std::ranges::find_if(views.rbegin(), views.rend(), shows);
    return top == views.rend() ? std::string() : *top;
}

/// Closes what random play left open, as a player who wants out would: the back key, else the screen's close control,
/// else whatever of its controls leads away. Fails the test for a screen that nothing leaves.
void leaveEveryScreen(Game& game) {
    for (int step = 0; step < 40; ++step) {
        const std::vector<std::string> views = game.views();
        const std::string screen = topScreen(views, game.objects());
        if (screen.empty()) return;
        const auto open = [&] { return std::ranges::count(game.views(), screen); };
        const auto before = open();
        // A passing tip above it takes the first press.
        if (game.back(), open() < before || (game.back(), open() < before)) continue;
        const std::vector<platform::Vec2> exits = exitsOf(screen, game.objects());
        const auto exit = std::ranges::find_if(exits, [&](platform::Vec2 point) {
            return game.tap({point.x, point.y}), open() < before;
        });
        ASSERT_NE(exit, exits.end()) << "nothing leaves " << screen << ", over "
                                     << fmt::format("{}", fmt::join(views, ", "));
    }
    FAIL() << "screens keep opening: " << fmt::format("{}", fmt::join(game.views(), ", "));
}

/// Nothing the player holds is below zero.
void expectNoDebt(Game& game) {
    const Ref<PlayerData> save = game.player();
    save->currency->currencys.forEach([](int type, const std::string& amount) {
        EXPECT_FALSE(amount.starts_with('-')) << "currency " << type << ": " << amount;
    });
    save->bag->items.forEach([](int id, const Ref<SDBagItemData>& item) { EXPECT_GE(item->num, 0) << "item " << id; });
}

struct RandomPlay : Programs, testing::WithParamInterface<Progress> {};

// Under the soak each kind of save gets 33,750 moves, over 100,000 in all.
TEST_P(RandomPlay, SoakMeetsNoFaultNoDebtAndNoScreenThatCannotBeLeft) {
    const bool isSoak = std::getenv("VORNA_SOAK") != nullptr;
    constexpr int stretch = 250;
    const int runs = isSoak ? 5 : 1;
    const int stretches = isSoak ? 27 : 1;
    for (int run = 0; run < runs; ++run) {
        const uint64_t seed = 1 + run * 3 + static_cast<int>(GetParam());
        Game game({.seed = seed});
        switch (GetParam()) {
            case Progress::New: game.start(); break;
            case Progress::Mid: game.startWith(&midGame); break;
            case Progress::Late: game.startWith(&everythingOpen); break;
        }
        for (int played = 0; played < stretches; ++played) {
            game.monkey(stretch);
            expectNoDebt(game);
            leaveEveryScreen(game);
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(game.stats().faults, 0) << seed;
    }
}

constexpr std::array<const char*, 3> progressNames{"New", "Mid", "Late"};

void PrintTo(Progress progress, std::ostream* out) { *out << progressNames.at(static_cast<int>(progress)); }

std::string nameOf(const testing::TestParamInfo<Progress>& info) {
    return progressNames.at(static_cast<int>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlay, testing::Values(Progress::New, Progress::Mid, Progress::Late), nameOf);

TEST_F(Programs, AStartingSaveAndSettingsOutlastARestart) {
    Game game;
    game.setting("companyName", "青云阁").startWith([](PlayerData& save) { save.saveUuid = "chosen"; });
    const int64_t before = game.clock();
    EXPECT_EQ(game.restart(2 * Day).player()->saveUuid, "chosen");
    EXPECT_NEAR((game.clock() - before) / 1000, 2 * Day, 30);
    EXPECT_LT(game.stats().drawCalls, 30);
}

}  // namespace
