#pragma once

#include <cstdint>
#include <memory>

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

/// The one timer service; main thread only. Times are milliseconds and ids start at 1. A callback that fails is
/// logged and counted, and the others still run; any callback may register and clear entries.
class TimeDriver {
public:
    using DelayAction = Callback<void(int)>;

    /// A timeout or an interval.
    struct TimeExecuteData {
        int index = 0;
        Action func;
        DelayAction intFunc;
        /// The elapsed time that `intFunc` receives.
        int intArg = 0;
        int time = 0;
        int timeMax = 0;
        /// Stays after firing.
        bool isGoOn = false;
        /// Drops the overshoot on firing and calls `intFunc` rather than `func`.
        bool isCut = false;
        bool pause = false;
    };

    /// Never destroyed, so that anything may clear its timers while the program ends.
    static TimeDriver& instance;

    TimeDriver();
    ~TimeDriver();

    /// Calls once. Like the two below it reports a delay below 1.
    int setTimeOut(Action func, int delay);
    /// Repeats, passing the time since the last call.
    int setInterval(DelayAction func, int delay);
    /// Repeats at a steady average rate.
    int setIntervalFixed(Action func, int delay);
    void clearTimeOut(int index) { removeTimeEx(index); }
    void clearInterval(int index) { removeTimeEx(index); }
    /// Reports an id below 1; an unknown id does nothing.
    void removeTimeEx(int index);
    /// Removes the entry and runs it at once.
    void finishTimeOut(int index);
    void pauseTimeEx(int index, bool value);
    void resetTimeEx(int index, int delay);
    int addTimeEx(TimeExecuteData tData);
    static void executeTimeExFunc(const TimeExecuteData& tData);

    /// Calls in every frame in which time passed, with that time.
    int setFrame(DelayAction func);
    void clearFrame(int index);
    /// Calls in every frame.
    int setUpdate(Action func);
    void clearUpdate(int index);
    int setFixedUpdate(Action func);
    void clearFixedUpdate(int index);
    /// Calls once, at the end of the tick in progress or else the next one.
    void callLater(Action func);

    void tick(int delay);
    void update();
    void fixedUpdate();
    /// Entries belong to those who registered them, so there is nothing to release.
    void dispose() {}

private:
    void tickTimeEx(int delay);
    void runCallLaters();

    struct Entries;
    std::unique_ptr<Entries> _entries;
};

/// A countdown that its owner drives, in units of the owner's choice.
class AffairTimeOut {
public:
    explicit AffairTimeOut(Callback<void()> func);
    AffairTimeOut(Callback<void()> func, int time);

    void start() { _time = _timeMax; }
    void start(int timeMax) { _time = _timeMax = timeMax; }
    void stop() { _time = 0; }
    bool isRunning() const { return _time > 0; }
    void onDelay(int delay);
    void onSecond() { onDelay(1); }

private:
    Callback<void()> _func;
    int _timeMax;
    int _time = 0;
};

/// An interval that can be started and stopped, and stops when destroyed.
class AffairInterval {
public:
    AffairInterval(Callback<void()> func, int time);
    AffairInterval(const AffairInterval&) = delete;
    AffairInterval& operator=(const AffairInterval&) = delete;
    ~AffairInterval() { stop(); }

    void start();
    void stop();
    bool isRunning() const { return _index != -1; }
    void startAndExecuteOnce();
    void onInterval(int delay);

private:
    Callback<void()> _func;
    int _time;
    int _index = -1;
};

/// A lock that opens by itself after a number of seconds.
class AffairTimeLock {
public:
    AffairTimeLock();
    explicit AffairTimeLock(int time) : _timeMax(time) {}

    void lockOn();
    void unlock() { _lastCheckTime = -1; }
    bool isLocking() const;

private:
    int _timeMax;
    int64_t _lastCheckTime = -1;
};

}  // namespace VornaEngine
