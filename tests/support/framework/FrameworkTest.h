#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "tests/support/process/Process.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace testing_support {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::UnorderedElementsAre, testing::IsEmpty;
using testing::EndsWith, testing::HasSubstr, testing::MatchesRegex, testing::StartsWith, testing::StrEq;
using testing::FieldsAre, testing::FloatNear, testing::Ge, testing::Le, testing::SizeIs, testing::ThrowsMessage;

/// A hand-driven clock, folders of the test's own and a captured log. The framework starts once in a process, so each
/// test needs its own, which ctest gives it.
class FrameworkTest : public testing::Test {
protected:
    /// 2024-01-05 08:03:09 UTC, a Friday.
    static constexpr int64_t StartTime = 1'704'441'789'000;

    FrameworkTest();
    ~FrameworkTest() override;

    /// Sets the framework up, as a release build without a time server, and runs the first frame.
    void boot(VornaEngine::Action exitRun = nullptr);
    /// One frame of that length.
    static void frame(int milliseconds = 16);
    static void frames(int count, int milliseconds = 16);
    /// Runs frames, waiting for real transfers, until the condition holds. False if it never does.
    [[nodiscard]] static bool runUntil(const std::function<bool()>& condition, int maxFrames = 2000);
    /// How many log lines hold the text.
    int logged(std::string_view text) const;

    TemporaryFolder folder;
    std::vector<std::string> lines;
    /// Any other number of faults fails the test.
    int expectedFaults = 0;

private:
    int _faultsBefore = platform::faultCount();
};

}  // namespace testing_support

/// The statement throws an exception whose message holds the text.
#define EXPECT_REPORT(statement, text) \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)))
