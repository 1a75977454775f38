#pragma once

#include <gmock/gmock.h>

#include "tests/support/process/Process.h"

namespace Vorna {

/// The whole game in this process, at the last step of its start-up, for what no tap can reach. Any fault fails the
/// test.
class RunningGame : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Runs before the step machines go on, to change settings.
    virtual void afterSettings() {}

    static void run(int frames);
    static void runToMainScreen();
    /// The same, with the tutorial's pointing hand taken away, for a test that opens views by itself.
    static void runToMainScreenWithoutTutorial();
    /// Writes the screen to gallery/NAME.png in the build folder.
    static void gallery(const std::string& name);

    testing_support::TemporaryFolder folder;
    /// For a test that provokes faults.
    int expectedFaults = 0;
};

}  // namespace Vorna
