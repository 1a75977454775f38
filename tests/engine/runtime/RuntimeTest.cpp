/*
 * Checks the engine's runtime services by stepping frames by hand and reading what was logged: log
 * text and the send hook, frame timing, exit, worker threads, clocks and the module registry.
 * Tests that need timers, queued work or callbacks boot the engine first, since these advance with
 * the frames. Work done on a worker hands its result back through a queue that the main thread
 * empties in a later frame. Five of the suites are names for the same fixture, and the clock tests
 * add a local answer for time requests.
 */
#include "tests/support/framework/FrameworkTest.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/BaseThread.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/LogInfo.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaBehavious.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/io/Transfer.h"

using namespace VornaEngine;
using namespace testing_support;

namespace {

using platform::Application;
using Logging = FrameworkTest;
using Frames = FrameworkTest;
using Exit = FrameworkTest;
using Threads = FrameworkTest;
using Modules = FrameworkTest;

TEST_F(Logging, JoinsValuesAndKeepsTheSpecialErrorForms) {
    const std::runtime_error cause("why");
    // Vectors are flattened into the list, a null Ref prints null, and the empty vector leaves
    // nothing between its commas, hence "null,,a" at the end.
    Ctrl::log(1, std::vector{2, 3}, nullptr, true, 1.5F, Ref<int>(), std::vector<int>(), "a");
    // Two strings are joined by a line break, a string and an exception by a space, and other
    // values by commas.
    Ctrl::errorLog("tag", std::string("text"));
    Ctrl::errorLog("lead", cause);
    Ctrl::errorLog("a", 1);
    Ctrl::debugLog("hidden");
    LogInfo info("login");
    info.put("id", 5);
    info.put("ok", true);
    Ctrl::log(info.getStringAndClearToHead(), info.getString());
    EXPECT_THAT(lines, ElementsAre("1,2,3,null,true,1.5,null,,a", "tag\ntext", "lead why\n\n", "a,1",
                                   "login id=5&ok=true,login "));

    lines.clear();
    // With general logging off, a debug line of a single value still passes, while the one of two
    // values is dropped.
    VornaSetting::needLog = false;
    VornaSetting::needDebugLog = VornaSetting::consoleNeedTimestamp = true;
    DateControl::init();
    Ctrl::errorLog("hidden");
    Ctrl::debugLog("hidden", "too");
    Ctrl::debugLog("shown");
    EXPECT_THAT(lines, ElementsAre("2024-01-05 08:03:09 shown"));
}

/// A value whose text is counted as it is made.
struct Counted {
    // A pointer, so that const calls and copies of the value add to one count.
    int* made;
    std::string toString() const { return ++*made, "counted"; }
};

TEST_F(Logging, AMissingExceptionIsVoidAndOnlyAWarningOfValuesIsJoinedWhileLoggingIsOff) {
    const std::exception* none = nullptr;
    const std::runtime_error cause("why");
    Ctrl::errorLog(none);
    Ctrl::errorLog("lead", none);
    Ctrl::errorLog(&cause);
    EXPECT_THAT(lines, ElementsAre("void\n\n", "lead void\n\n", "why\n\n"));
    EXPECT_EQ(Ctrl::exceptionToString("", none), "void\n\n");

    lines.clear();
    VornaSetting::needLog = false;
    int made = 0;
    const Counted value{&made};
    Ctrl::log(value, 1);
    Ctrl::print(value, 1);
    Ctrl::errorLog(value, 1);
    Ctrl::localLog(value, 1);
    // While logging is off these calls do not even build the text of their values.
    EXPECT_EQ(made, 0);
    Ctrl::warnLog(value, 1);
    EXPECT_EQ(made, 1);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(Logging, ThrowErrorAlwaysLogsAndRaisesOnlyWhenAsked) {
    EXPECT_THAT([] { Ctrl::throwError("X"); }, ThrowsMessage<VornaException>(StrEq("X\n")));
    EXPECT_THAT([] { Ctrl::throwError("X", std::runtime_error("Y")); }, ThrowsMessage<VornaException>(StrEq("X\nY\n")));
    VornaSetting::needError = false;
    // Logs as before but returns, so code after throwError can run when needError is off.
    Ctrl::throwError("Z", 2);
    EXPECT_THAT(lines, ElementsAre("X\n\nX\n\n", "Y\nX\nY\n\n", "Z,2\n\nZ,2\n\n"));
}

TEST_F(Logging, TheSendHookGetsCutEntriesOnTheMainThread) {
    boot();
    VornaSetting::needLogSendServer = true;
    std::vector<std::string> sent;
    Ctrl::setSendLogFunc([&](int level, const std::string& tag, const std::string& text) {
        // Reports a hook run on the worker that logged, so the entry must have been handed over to
        // the main thread.
        ThreadControl::checkCurrentIsMainThread();
        sent.push_back(ValueText::join(level, tag, text));
        Ctrl::errorLog("a hook that logs must not call itself");
    });
    std::string kept;
    // Each character takes three bytes in UTF-8, so 4096 of them are 12,288 bytes and the cut is
    // seen to count characters.
    for (int i = 0; i < 4096; ++i) kept += "武";

    Ctrl::localLog("local");
    Ctrl::setLogPause(true);
    Ctrl::log("paused");
    Ctrl::setLogPause(false);
    // One character over the limit: 4097 are cut to 4096 and followed by "...".
    Ctrl::errorLog(kept + "林");
    platform::Console::warning("engine");
    ThreadControl::addIOFunc([] { Ctrl::log("worker"); });
    frame();
    EXPECT_THAT(sent, ElementsAre("3,normal," + kept + "...", "2,engine,engine\n", "1,normal,worker"));
    EXPECT_EQ(logged("local"), 1) << "the console's echo is not logged again";
}

TEST_F(Logging, AFailingHookNeverReachesTheCaller) {
    Ctrl::setPrintFunc([this](const std::string& line) {
        lines.push_back(line);
        // Thrown after the line is stored. The failure becomes one further line, and reporting it
        // starts no chain of reports.
        throw std::runtime_error("full");
    });
    Ctrl::log("a");
    EXPECT_THAT(lines, ElementsAre("a", "Ctrl.toLog_t_s\nfull"));
}

TEST_F(Frames, OnlyUpdatesRunWhenNoTimePassedAndTheTickCountMayWrap) {
    // The 30 ms step carries the 32-bit count past its maximum, yet the delay must still come out
    // as 30.
    platform::Clock::setTickCount(INT32_MAX - 10);
    boot();
    EXPECT_EQ(Ctrl::getCurrentFrame(), -1);
    std::vector<int> delays;
    int updates = 0;
    TimeDriver::instance.setFrame([&](int delay) { delays.push_back(delay); });
    TimeDriver::instance.setUpdate([&] { ++updates; });
    // Four frames give four updates, but the two of length 0 make no frame callback, which leaves
    // 30 and 7.
    for (const int length : {0, 30, 0, 7}) frame(length);
    EXPECT_THAT(delays, ElementsAre(30, 7));
    EXPECT_EQ(updates, 4);

    VornaSetup::getRootBehavious()->testPause(3000);
    // One short of the 3000 ms pause. The next frame of 1 ms completes it, so both frames that
    // follow run an update: 4 + 2 = 6.
    frame(2999);
    EXPECT_EQ(updates, 4);
    frames(2, 1);
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(logged("暂停恢复"), 1);
}

TEST_F(Frames, RaiseNetworkChangesAndPauses) {
    boot();
    int changes = 0;
    std::vector<bool> pauses;
    SystemControl::netChangeFunc.add([&] { ++changes; });
    SystemControl::applicationPauseFunc.add([&](bool paused) { pauses.push_back(paused); });
    Application::reachability = platform::Reachability::None;
    // Three frames in the same state raise one change, not three.
    frames(3);
    Application::setPaused(true);
    Application::setPaused(false);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(pauses, ElementsAre(true, false));
    EXPECT_TRUE(SystemControl::isPC);
    EXPECT_FALSE(SystemControl::isNetOpen());
    // Outside release mode the network counts as open even with no connection.
    VornaSetting::isRelease = false;
    EXPECT_TRUE(SystemControl::isNetOpen());
}

TEST_F(Exit, SavesFirstAndFinishesTheWritesEvenWhenAStepFails) {
    std::vector<std::string> steps;
    std::atomic<int> writes = 0;
    boot([&] {
        steps.emplace_back("exit action");
        // Thrown after the step is noted, so the exit has to go on past a failed action.
        throw std::runtime_error("a control failed");
    });
    expectedFaults = 1;
    SystemControl::applicationQuitFunc.add([&] {
        steps.emplace_back("quit event");
        // Queued at the last moment, and all 100 must be done before the frame returns.
        for (int i = 0; i < 100; ++i) ThreadControl::addIOFunc([&] { ++writes; });
    });
    ThreadControl::addAssistFunc([] { VornaSetup::exit("fatal"); });
    frame();
    EXPECT_EQ(writes, 100);
    EXPECT_TRUE(Application::quitRequested());

    Application::shutDown();
    EXPECT_THAT(steps, ElementsAre("quit event", "exit action"));
    EXPECT_EQ(logged("fatal"), 1);
    EXPECT_THAT(lines, testing::Contains("a control failed\n\n"));
}

TEST_F(Exit, ATimerThatEndsTheGameLeavesNoCallbackToRunOnDisposedControls) {
    boot();
    int updates = 0;
    TimeDriver::instance.setUpdate([&] { ++updates; });
    // The timer runs out inside the first frame, ahead of the update, so that same frame must
    // already drop the update.
    TimeDriver::instance.setTimeOut([] { VornaSetup::exit(); }, 10);
    frame();
    EXPECT_TRUE(VornaSetup::exited());
    frame();
    EXPECT_EQ(updates, 0);
}

TEST_F(Exit, ClosingTheWindowRaisesTheQuitEventOnce) {
    int quits = 0;
    int exits = 0;
    // Adds the quit events seen so far: a total of 1 means the event came once and before the exit
    // action.
    boot([&] { exits += quits; });
    SystemControl::applicationQuitFunc.add([&] { ++quits; });
    Application::shutDown();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(Threads, ResultsArriveInOrderInTheNextFrameHoweverFastTheWorkerIs) {
    boot();
    std::vector<int> results;
    TimeDriver::instance.callLater([&] {
        for (int i = 0; i < 3; ++i) {
            ThreadControl::addAssistFunc([&, i] {
                EXPECT_REPORT(ThreadControl::checkCurrentIsMainThread(), "不是主线程");
                if (i == 1) throw std::runtime_error("one failure stops no other work");
                ThreadControl::addMainFunc([&, i] { results.push_back(i); });
            });
        }
        // Holds the frame until the workers are done, so the results exist early and still have to
        // wait for the next frame.
        ThreadControl::waitUntilIdle();
    });
    expectedFaults = 1;
    frame();
    EXPECT_THAT(results, IsEmpty());
    frame();
    EXPECT_THAT(results, ElementsAre(0, 2));
}

TEST_F(Threads, ADeadWorkerIsRestartedUntilItIsToldToExit) {
    boot();
    const auto worker = make<BaseThread>("fragile");
    std::atomic<bool> die = true;
    std::atomic<int> jobs = 0;
    worker->setRunCall([&] {
        // Not a std::exception, and thrown on the first run alone, since exchange leaves false
        // behind.
        if (die.exchange(false)) throw 1;
    });
    worker->addFunc([&] { ++jobs; });
    worker->start();
    ThreadControl::addThread(worker);
    worker->waitUntilIdle();
    // The restart comes with the 30th frame: 29 leave the worker dead, the next one revives it,
    // and the job queued before the start is still there.
    frames(29);
    EXPECT_EQ(jobs, 0);
    frame();
    worker->waitUntilIdle();
    EXPECT_EQ(jobs, 1);

    worker->exit();
    worker->join();
    // Long enough for another restart. A thread told to exit must not get one, so the log count
    // stays 1.
    frames(30);
    EXPECT_EQ(logged("线程重启\nfragile"), 1);
}

TEST_F(Threads, AnExitRightAfterTheStartIsNotLost) {
    // Repeated because the timing of the two threads varies. An exit that got lost would leave
    // join waiting.
    for (int i = 0; i < 200; ++i) {
        BaseThread worker("brief");
        worker.start();
        worker.exit();
        worker.join();
    }
}

class Clocks : public FrameworkTest {
protected:
    // This is 2024-01-05 in UTC and the start of the 6th in Asia/Shanghai, eight hours ahead.
    static constexpr int64_t Midnight = 1'704'470'400'000;  // 16:00 UTC

    void SetUp() override {
        platform::Transfer::setLocalHandler([this](const platform::TransferRequest& request) {
            requests.push_back(request.url);
            return reply;
        });
    }

    /// What the callbacks of one request got.
    std::string sync(platform::TransferReply answer) {
        reply = std::move(answer);
        std::string result;
        VornaGlobal::timeUrlPath = "local://time";
        DateControl::syncServerTime([&](int64_t time) { result = std::to_string(time); }, [&] { result = "error"; });
        // Cleared once the request is out, so that the clock's own refreshing sends no other while
        // the frames run.
        VornaGlobal::timeUrlPath = "";
        EXPECT_TRUE(runUntil([&] { return !result.empty(); }));
        return result;
    }

    platform::TransferReply reply;
    std::vector<std::string> requests;
};

TEST_F(Clocks, TheDayRollsOverAtMidnightOfTheZoneWhetherItIsKnownOrNot) {
    // The unknown zone must give the same day border as Asia/Shanghai, so it too counts as eight
    // hours ahead.
    for (const char* zone : {"Nowhere/Town", "Asia/Shanghai"}) {
        VornaSetting::timeZone = zone;
        DateControl::setOffTime(0);
        DateControl::init();
        DateControl::setCurrentTime(Midnight - 1);
        EXPECT_EQ(DateControl::getNextDailyTime(), Midnight);
        DateControl::setCurrentTime(Midnight);
        EXPECT_EQ(DateControl::getNextDailyTime(), Midnight + 86'400'000);
    }
}

TEST_F(Clocks, AreRefreshedAtTheirOwnRates) {
    VornaGlobal::timeUrlPath = "local://time";
    reply.body = fmt::format(R"({{"t":{}}})", StartTime);
    boot();
    // 500 ms pass but the clock has moved by 100, and after 4500 ms by 4100: it is a sample
    // renewed now and then, not on each frame.
    frames(5, 100);
    EXPECT_EQ(DateControl::getTimeMillis(), StartTime + 100);
    EXPECT_TRUE(DateControl::isServerTimeValid());
    frames(40, 100);
    EXPECT_EQ(DateControl::getTimeMillis(), StartTime + 4100);
    EXPECT_THAT(requests, AllOf(SizeIs(3), Each(MatchesRegex(R"(local://time\?_=[0-9]{1,6})"))));
    // Each reply holds the same time, so the server's sample stands still however often it is
    // renewed.
    EXPECT_EQ(DateControl::getServerTimeMillis(), StartTime);
    EXPECT_EQ(DateControl::getServerNextDailyTime(), Midnight);
    EXPECT_FALSE(DateControl::isServerTimeValid());
}

TEST_F(Clocks, BadRepliesAreLoggedAndOnlyAnOlderTimeReplacesTheSample) {
    boot();
    EXPECT_EQ(sync({200, R"({"t":5100})"}), "5100");
    // A reply that holds no time gives none, as a time of nought would, and leaves the sample as it was.
    EXPECT_EQ(sync({200, "<html>"}), "0");
    EXPECT_EQ(sync({200, ""}), "0");
    EXPECT_EQ(DateControl::getServerTimeMillis(), 5100);
    EXPECT_EQ(sync({500, ""}), "error");
    EXPECT_EQ(sync({200, R"({"t":4000})"}), "4000");
    // 5100 ms is 5 whole seconds. The older 4000 is passed to the callback and logged, but this
    // reading stays at 5.
    EXPECT_EQ(DateControl::getServerTimeSeconds(), 5);
    EXPECT_EQ(logged("服务器时间解析错误"), 2);
    EXPECT_EQ(logged("[DateControl] 请求时间错误 url:local://time"), 1);
    EXPECT_EQ(logged("获取到了比记录时间更早的时间 new:4 cur:5"), 1);
}

struct Named {
    virtual ~Named() = default;
    virtual std::string name() const = 0;
};
struct Animal : Object {};
struct Cat : Animal, Named {
    std::string name() const override { return "cat"; }
};
struct Kitten : Cat {
    std::string name() const override { return "kitten"; }
};

TEST_F(Modules, GiveDirectSubclassesAndImplementationsInOrder) {
    const Ref<Assembly> module = AssemblyControl::load(VornaGlobal::pluginAssemblyName);
    // Given as type, base and interface. Kitten is added first, so the interface search yields
    // kitten before cat, while the search under Animal yields cat alone, Kitten being one level
    // further down.
    module->add<Kitten, Cat, Named>();
    module->add<Cat, Animal, Named>();
    AssemblyControl::init();

    std::vector<std::string> names;
    AssemblyControl::foreachAssemblyChildClass<Animal>(AssemblyControl::pluginAssembly, [&](const Ref<Animal>& animal) {
        names.push_back(animal.as<Named>()->name());
    });
    for (const Ref<Named>& one : AssemblyControl::getTargetInterfaceType<Named>(module)) names.push_back(one->name());
    EXPECT_THAT(names, ElementsAre("cat", "kitten", "cat"));
    EXPECT_REPORT(AssemblyControl::getTargetInterfaceType<Named>(AssemblyControl::battleAssembly), "找不到指定工程");
    EXPECT_REPORT(AssemblyControl::foreachAssemblyChildClass<Cat>(nullptr, nullptr), "assembly 不能为空");
}

}  // namespace
