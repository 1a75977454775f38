#include <csignal>
#include <filesystem>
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

TEST_F(Programs, SoakRandomPlayMeetsNoFault) {
    const bool isSoak = std::getenv("VORNA_SOAK") != nullptr;
    for (uint64_t seed = 1; seed <= (isSoak ? 5 : 2); ++seed) {
        Game game({.seed = seed});
        // Odd seeds play a new player, even ones a player who has everything open.
        seed % 2 == 1 ? game.start() : game.startWith(&everythingOpen);
        EXPECT_EQ(game.monkey(isSoak ? 5000 : 300).stats().faults, 0) << seed;
    }
}

TEST_F(Programs, AStartingSaveAndSettingsOutlastARestart) {
    Game game;
    game.setting("companyName", "青云阁").startWith([](PlayerData& save) { save.saveUuid = "chosen"; });
    const int64_t before = game.clock();
    EXPECT_EQ(game.restart(2 * Day).player()->saveUuid, "chosen");
    EXPECT_NEAR((game.clock() - before) / 1000, 2 * Day, 30);
    EXPECT_LT(game.stats().drawCalls, 30);
}

}  // namespace
