#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "vorna-framework/engine/collections/SBatchQueue.h"

namespace VornaEngine {

/// A worker: a named thread that runs its tick, its per-loop call and the work posted to it, then sleeps briefly.
/// A subclass with overrides must `exit` and `join` in its own destructor.
class BaseThread {
public:
    explicit BaseThread(std::string name);
    BaseThread(const BaseThread&) = delete;
    BaseThread& operator=(const BaseThread&) = delete;
    virtual ~BaseThread();

    void start();
    /// The loop ends after the pass in progress; work that is still queued then never runs.
    void exit();
    /// Waits for the end of a loop that was told to exit. Does nothing on the worker itself.
    void join();
    /// Starts the worker again if its thread has died.
    void check();

    /// Set both before `start`.
    void setRunCall(Action func) { _runCall = std::move(func); }
    void setSleepTime(int time) { _sleepTime = time; }

    /// Posts work, from any thread.
    void addFunc(Action func);
    /// Cuts the sleep short, when the `needThreadNotify` setting is on.
    void notifyFunc();
    /// All posted work has run, or never will.
    bool isIdle() const { return _pending == 0 || !_running || !_alive; }
    void waitUntilIdle();

protected:
    /// Runs in every pass.
    virtual void runEx() { _runCall(); }
    /// Runs with the milliseconds since the last tick.
    virtual void tick(int /*delay*/) {}

    int _tickDelay;

private:
    void launch();
    void run();
    void loop();
    void announce();
    void threadSleep();
    void wake();

    std::string _name;
    std::atomic<int> _sleepTime;
    Action _runCall;
    std::thread _thread;
    std::atomic<bool> _running = false;
    std::atomic<bool> _alive = false;

    std::mutex _mutex;
    std::condition_variable _changed;
    SFuncQueue _queue;
    /// Work that is queued or running.
    std::atomic<int> _pending = 0;
    bool _woken = false;
};

}  // namespace VornaEngine
