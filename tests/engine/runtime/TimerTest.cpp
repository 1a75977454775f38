/*
 * Drives timers, tweens, easing curves and step chains with hand-made ticks, so the time they see
 * is exact and the expected results can be worked out on paper. In the Timers fixture callbacks
 * record the current tick number, which turns the question of when they ran into a list. The
 * Tweens fixture puts values and completion into one list, which shows their order too.
 */
#include "tests/support/framework/FrameworkTest.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/StepTool.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-platform/engine/Clock.h"

using namespace VornaEngine;
using namespace testing_support;

namespace {

class Timers : public FrameworkTest {
protected:
    // The count goes up before the driver runs, so a callback sees the number of the tick it fires
    // in, from 1 on.
    void ticks(int count, int delay) {
        for (int i = 0; i < count; ++i) {
            ++tick;
            driver.tick(delay);
        }
    }

    TimeDriver driver;
    int tick = 0;
};

// In steps of 30, the delay of 100 is first passed at tick 4, at 120. The plain interval hands
// over 120 and starts again from zero. The fixed one keeps the 20 left over, so it is due again at
// tick 7 (110) and tick 10 (100). The step of 250 leaves it 150, yet it fires once in a tick: the
// next step of 1 brings the second call and leaves 51, too little for tick 13.
TEST_F(Timers, TheThreeKindsDifferInWhatTheyDoWithTheOvershoot) {
    std::vector<int> once, elapsed, fixed;
    driver.setTimeOut([&] { once.push_back(tick); }, 100);
    driver.setInterval([&](int time) { elapsed.push_back(time); }, 100);
    driver.setIntervalFixed([&] { fixed.push_back(tick); }, 100);
    ticks(10, 30);
    ticks(1, 250);
    ticks(2, 1);
    EXPECT_THAT(once, ElementsAre(4));
    EXPECT_THAT(elapsed, ElementsAre(120, 120, 310));
    EXPECT_THAT(fixed, ElementsAre(4, 7, 10, 11, 12));
}

TEST_F(Timers, TheLongestDelayStillFiresThoughTheCountWouldPassTheIntRange) {
    int fired = 0;
    driver.setTimeOut([&] { ++fired; }, INT32_MAX);
    // 10 are still to go after this step; the next one adds 100, which takes the sum beyond what
    // an int holds.
    ticks(1, INT32_MAX - 10);
    EXPECT_EQ(fired, 0);
    ticks(1, 100);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, CanBePausedResetAndFinished) {
    std::vector<int> fired;
    const int id = driver.setIntervalFixed([&] { fired.push_back(tick); }, 20);
    ticks(1, 10);
    driver.pauseTimeEx(id, true);
    ticks(5, 10);
    driver.pauseTimeEx(id, false);
    ticks(1, 10);
    driver.resetTimeEx(id, 30);
    ticks(4, 10);
    // Finishing calls the callback at once, still in tick 11, and ends even a repeating timer: the
    // 90 that follow would otherwise fire it three more times.
    driver.finishTimeOut(id);
    ticks(9, 10);
    EXPECT_THAT(fired, ElementsAre(7, 10, 11));
    EXPECT_REPORT(driver.setTimeOut(nullptr, 0), "传入的时间间隔<=0,0");
    EXPECT_REPORT(driver.clearInterval(0), "timeIndex不能<=0");
}

TEST_F(Timers, AClearedEntryNeverFiresAndNoOtherIsMissedWhileTheMapGrows) {
    std::map<int, int> calls;
    std::set<int> cleared;
    for (int id = 1; id <= 16; ++id) {
        driver.setFrame([&, id] {
            ++calls[id];
            // Only the first callback to run gets past this line, whichever it is. It adds 100
            // entries while the driver is still going through them, then clears the eight ids of
            // the other parity, so never itself: id 5 clears 2, 4 and so on up to 16.
            if (!cleared.empty()) return;
            for (int i = 0; i < 100; ++i) driver.setFrame([] {});
            for (int other = id % 2 + 1; other <= 16; other += 2) {
                driver.clearFrame(other);
                cleared.insert(other);
            }
        });
    }
    ticks(1, 1);
    for (int id = 1; id <= 16; ++id) EXPECT_EQ(calls[id], cleared.contains(id) ? 0 : 1) << id;
}

TEST_F(Timers, ATimerThatClearsAnotherMakesNoThirdSkipItsTick) {
    std::map<int, std::vector<int>> fired;
    std::set<int> cleared;
    int last = 0;
    for (int n = 0; n < 200; ++n) {
        driver.setInterval(
            [&, n, id = n + 1](int) {
                fired[id].push_back(tick);
                // Every other one clears the one that had its turn just before it.
                if (tick == 1 && n % 2 == 0 && last != 0) {
                    driver.clearInterval(last);
                    cleared.insert(last);
                }
                // Set after the check above, which therefore still sees the previous timer. If
                // they run in id order, timer 3 clears 2 and timer 5 clears 4; those had their
                // turn in tick 1, so they fire once and the rest twice.
                last = id;
            },
            10);
    }
    ticks(2, 10);
    const std::vector<int> once{1}, twice{1, 2};
    for (int id = 1; id <= 200; ++id) {
        EXPECT_EQ(fired[id], cleared.contains(id) ? once : twice) << "timer " << id;
    }
}

TEST_F(Timers, AFailingCallbackStopsNothingAndDeferredCallsDoNotChain) {
    std::vector<int> ran;
    driver.setInterval([] { throw std::runtime_error("again and again"); }, 1);
    driver.setFrame([&] {
        if (tick > 1) return;
        // The deferred call still runs in tick 1, but the one it defers in turn waits for tick 2.
        // Otherwise a call that keeps deferring itself would never let the tick end.
        driver.callLater([&] {
            ran.push_back(tick);
            driver.callLater([&] { ran.push_back(tick); });
        });
    });
    ticks(3, 1);
    expectedFaults = 3;
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST_F(Timers, AFailingCallbackIsLoggedAsItsExceptionText) {
    boot();
    const auto fail = [](const char* what) { throw std::runtime_error(what); };
    driver.setTimeOut([&] { fail("timeout"); }, 1);
    driver.setIntervalFixed([&] { fail("interval"); }, 1);
    driver.setFrame([&](int) { fail("frame"); });
    driver.setUpdate([&] { fail("update"); });
    driver.setFixedUpdate([&] { fail("fixed step"); });
    driver.callLater([&] { fail("deferred"); });
    driver.tick(1);
    driver.update();
    driver.fixedUpdate();
    expectedFaults = 6;
    for (const char* what : {"timeout", "interval", "frame", "update", "fixed step", "deferred"}) {
        EXPECT_EQ(std::ranges::count(lines, std::string(what) + "\n\n"), 1) << what << testing::PrintToString(lines);
    }
}

TEST_F(Timers, AffairsCountDownRepeatAndExpire) {
    int calls = 0;
    AffairTimeOut countdown([&] { ++calls; });
    countdown.start();
    for (int second = 1; second <= 12; ++second) {
        countdown.onSecond();
        EXPECT_EQ(calls, second >= 10 ? 1 : 0);
    }
    {
        AffairInterval interval([&] { calls += 10; }, 50);
        // Starting calls at once (11), the tick of 50 calls again (21), and leaving the scope
        // stops the interval, so the later tick adds nothing.
        interval.startAndExecuteOnce();
        TimeDriver::instance.tick(50);
    }
    TimeDriver::instance.tick(50);
    EXPECT_EQ(calls, 21);

    DateControl::init();
    AffairTimeLock lock;
    lock.lockOn();
    DateControl::setOffTime(9000);
    EXPECT_TRUE(lock.isLocking());
    DateControl::setOffTime(10'000);
    EXPECT_FALSE(lock.isLocking());
}

class Tweens : public FrameworkTest {
protected:
    static constexpr float Over = -1;

    // Goes from 0 to 100 in a time of 100, so a value equals the time passed; rounding removes the
    // float error before the exact comparison.
    Ref<TweenBase<float>> start() {
        return factory.createTween(
            0, 100, 100, [this](float value) { seen.push_back(std::round(value)); }, [this] { seen.push_back(Over); });
    }

    std::vector<float> run(std::initializer_list<int> delays) {
        for (const int delay : delays) factory.tick(delay);
        return std::exchange(seen, {});
    }

    FloatTweenFactory factory;
    std::vector<float> seen;
};

TEST_F(Tweens, EndExactlyOrRepeat) {
    start();
    EXPECT_THAT(run({30, 30, 30, 30, 30}), ElementsAre(30, 60, 90, 100, Over));
    const int bouncing = start()->setRecycle(true).index;
    // The 150 beyond the end are dropped: the first step gives exactly 100, then 30 back gives 70,
    // 70 more give 0, and it turns again.
    EXPECT_THAT(run({250, 30, 70, 10}), ElementsAre(100, 70, 0, 10));
    factory.kill(bouncing);
    start()->setRecycle(false);
    factory.kill(bouncing);
    EXPECT_THAT(run({100, 30}), ElementsAre(100, 0, 30));
    EXPECT_REPORT(factory.create(0, 1, 0, nullptr), "tween delay不能小于0");
}

TEST_F(Tweens, OneKilledByItsLastValueDoesNotCompleteOrTouchItsSuccessor) {
    int id = 0;
    // Holds id by reference, because create returns it only after taking this callback. The
    // successor is born during the tick of 10 and gets no time from it: its first value is 50.
    const auto replace = [&] {
        factory.kill(id);
        start();
    };
    id = factory.create(0, 1, 10, replace, [] { FAIL(); });
    EXPECT_THAT(run({10, 50, 50}), ElementsAre(50, 100, Over));
}

TEST_F(Tweens, OneThatKeepsFailingStillEndsAndLetsTheOthersRun) {
    factory.create(0, 1, 10, [] { throw std::runtime_error("broken"); });
    start();
    expectedFaults = 1;
    EXPECT_THAT(run({50, 50}), ElementsAre(50, 100, Over));
}

TEST_F(Tweens, AFailingCallbackIsLoggedAsItsExceptionText) {
    factory.create(0, 1, 10, [] { throw std::runtime_error("broken"); });
    expectedFaults = 1;
    run({50});
    EXPECT_THAT(lines, ElementsAre("broken\n\n"));
}

TEST_F(Tweens, RunWithTheFramesOnceTheFrameworkIsUp) {
    boot();
    platform::Vec2 position;
    Tween::vector2.create({0, 10}, {100, 20}, 100, [&](platform::Vec2 value) { position = value; });
    frame(50);
    EXPECT_EQ(position, (platform::Vec2{50, 15}));
}

TEST(Easing, CurvesRunFromStartToEndThroughTheKnownValues) {
    for (int code = 0; code <= 32; ++code) {
        EXPECT_NEAR(Ease::getEaseFunc(code)(0, 5, 10, 200), 5, 1e-4) << code;
        EXPECT_NEAR(Ease::getEaseFunc(code)(200, 5, 10, 200), 15, 1e-4) << code;
    }
    // At 30 % of the time, by the textbook equations: in, out and in-out of each family.
    const std::vector<double> expected = {0.3,     0.09,    0.51,    0.18,     0.027,   0.657,   0.108,    0.0081,
                                          0.7599,  0.0648,  0.00243, 0.83193,  0.03888, 0.10899, 0.45399,  0.20611,
                                          0.00781, 0.875,   0.03125, 0.04606,  0.71414, 0.1,     -0.00391, 0.875,
                                          0.02394, -0.0802, 0.90713, -0.07883, 0.06937, 0.68063, 0.045};
    for (int code = 1; code <= 31; ++code) {
        // Code 1 is the straight line at index 0, and three codes follow for each family. Codes 0
        // and 32 have only their ends checked, above.
        EXPECT_NEAR(Ease::getEaseFunc(code)(30, 0, 1, 100), expected.at(code - 1), 1e-4) << code;
    }
}

TEST(Steps, StartOnceWhenAllPrerequisitesAreComplete) {
    StepTool tool;
    std::vector<int> started;
    const auto waiting = [&](int id) { return [&, id] { started.push_back(id); }; };
    const auto instant = [&](int id) {
        return [&, id] {
            started.push_back(id);
            tool.completeStep(id);
        };
    };
    tool.addNext(1, waiting(1));
    tool.addStep(2, instant(2));
    tool.addStep(3, instant(3), {1, 2});
    tool.addNext(4, waiting(4));
    tool.addNext(5, waiting(5));

    tool.checkStep();
    // Step 4 has not started yet, so this completion is ignored: 4 still starts once 3 is done,
    // and 5 does not.
    tool.completeStep(4);
    EXPECT_THAT(std::exchange(started, {}), UnorderedElementsAre(1, 2));
    tool.completeStep(1);
    tool.completeStep(1);
    EXPECT_THAT(std::exchange(started, {}), ElementsAre(3, 4));

    tool.clearStates();
    // Starts 4 although its prerequisites are open. The next call marks 3 as running without
    // calling its start callback, and takes step 1 as complete. completeStepAbs then accepts 4
    // though it is not running, which starts 5.
    tool.doStepAbs(4);
    tool.setCurrentDoing(3);
    EXPECT_TRUE(tool.isComplete(1) && tool.isDoing(3) && !tool.isDoing(4));
    tool.completeStepAbs(4);
    EXPECT_THAT(started, ElementsAre(4, 5));
    EXPECT_THROW(tool.completeStep(9), std::out_of_range);
}

}  // namespace
