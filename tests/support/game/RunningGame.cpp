/*
 * Launches the whole game inside the test process and steps it frame by frame until its start-up
 * has finished. SetUp fixes the folder, the clock and the random seed before the launch, so the
 * game meets the same conditions on each run. Waiting is counted in frames and ends after
 * PatienceFrames, so a start that hangs fails the test instead of blocking it.
 */
#include "tests/support/game/RunningGame.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/flow/MainLoginControl.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-game/app/Launch.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-platform/render/Offscreen.h"

namespace Vorna {
namespace {

constexpr int PatienceFrames = 600;

// GameC::main is null until the game has created it, so it is tested first.
bool hasStarted() { return GameC::main && GameC::main->isDoing(GameMainControl::GameStart); }

}  // namespace

void RunningGame::SetUp() {
    platform::Folders::setPersistent(folder.path());
    platform::Clock::setManual(1'800'000'000'000);
    platform::Random::seed(1);
    launchGame();
    // One frame runs before afterSettings, so a test's changes are made on top of what that frame
    // set up.
    run(1);
    afterSettings();
    for (int frame = 0; frame < PatienceFrames && !hasStarted(); ++frame) run(1);
    ASSERT_TRUE(hasStarted());
    ASSERT_TRUE(MainC::mainLogin->isComplete(MainLoginControl::LoadGame));
}

void RunningGame::TearDown() {
    // Shutting down comes before the count, so faults raised on the way out are counted too.
    platform::Application::shutDown();
    EXPECT_EQ(platform::faultCount(), expectedFaults);
}

void RunningGame::run(int frames) { platform::Application::runFrames(frames); }

void RunningGame::runToMainScreen() {
    for (int frame = 0; frame < PatienceFrames && !UIMainLogic::instance; ++frame) run(1);
    ASSERT_TRUE(UIMainLogic::instance);
    // Gives the new screen 30 more frames before a test works with it.
    run(30);
}

void RunningGame::runToMainScreenWithoutTutorial() {
    runToMainScreen();
    GameC::widget->removeAll({EnumViewType::Top});
}

void RunningGame::gallery(const std::string& name) {
    const auto folder = std::filesystem::path(platform::Folders::data()).parent_path() / "gallery";
    std::filesystem::create_directories(folder);
    platform::writeFile(folder / (name + ".png"), platform::Offscreen::renderScreen().encodePng());
}

}  // namespace Vorna
