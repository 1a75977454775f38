/*
 * Prepares a repeatable environment for framework tests, with a fixed time, a fixed random seed
 * and folders below a temporary one, and then lets the test drive the frames. Call boot first;
 * from then on frame, frames and runUntil move the clock and the application together. Log lines
 * gather in lines, where logged counts them.
 */
#include "tests/support/framework/FrameworkTest.h"

#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-platform/engine/World.h"
#include "vorna-platform/io/Transfer.h"

namespace testing_support {

using namespace VornaEngine;

FrameworkTest::FrameworkTest() {
    platform::Clock::setManual(StartTime);
    platform::Random::seed(1);
    platform::Console::setQuiet(true);
    platform::Folders::setStreaming(folder / "package");
    platform::Folders::setPersistent(folder / "data");

    VornaSetting::isRelease = VornaSetting::needLog = VornaSetting::logNeedConsole = VornaSetting::needError = true;
    VornaSetting::consoleNeedTimestamp = false;
    VornaGlobal::timeUrlPath = "";
    Ctrl::setPrintFunc([this](const std::string& line) {
        // Lines may come from several threads at once, and the vector needs them one at a time.
        static std::mutex mutex;
        const std::lock_guard lock(mutex);
        lines.push_back(line);
    });
}

FrameworkTest::~FrameworkTest() {
    Ctrl::setPrintFunc(nullptr);
    // Compares with the count taken at construction, so only faults since then matter. The
    // captured log is printed when the numbers differ.
    EXPECT_EQ(platform::faultCount() - _faultsBefore, expectedFaults) << testing::PrintToString(lines);
}

void FrameworkTest::boot(Action exitRun) {
    ASSERT_FALSE(VornaSetup::inited()) << "run each test in a process of its own, as ctest does";
    const auto root = platform::SceneObject::create("Main");
    platform::SceneObject::create(VornaSetting::mainCameraName, root)->addComponent<platform::Camera>();
    VornaSetup::setup(root, std::move(exitRun));
    // A frame of length 0 runs the first step while the clock still stands at StartTime.
    frame(0);
}

void FrameworkTest::frame(int milliseconds) {
    platform::Application::onAwaitIdle();
    // The clock moves first, so the step already sees the new time.
    platform::Clock::advanceMs(milliseconds);
    platform::Application::step();
}

void FrameworkTest::frames(int count, int milliseconds) {
    for (int i = 0; i < count; ++i) frame(milliseconds);
}

// The condition is tested before each frame, so one that already holds costs no frame. It is
// called once more at the end and must bear repeated calls.
bool FrameworkTest::runUntil(const std::function<bool()>& condition, int maxFrames) {
    constexpr int patienceMs = 60'000;
    for (int i = 0; i < maxFrames && !condition(); ++i) {
        platform::Transfer::awaitNetwork(patienceMs);
        frame();
    }
    return condition();
}

// A line that holds the text twice counts once.
int FrameworkTest::logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace testing_support
