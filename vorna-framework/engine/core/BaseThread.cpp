/*
 * Runs a worker loop on its own thread. `_running` says whether the loop should go on and `_alive`
 * whether a thread is there to run it; `check` acts when the two disagree. The sleeping worker and
 * the callers of `waitUntilIdle` share one mutex and one condition variable, so every notification
 * goes to all of them and each tests its own condition again.
 */
#include "vorna-framework/engine/core/BaseThread.h"

#include <pthread.h>

#include "vorna-framework/engine/core/Ctrl.h"

namespace VornaEngine {

namespace {

/// Anything but a standard exception passes, and ends the thread.
template <class Function>
void logFailure(std::string_view lead, Function&& function) {
    try {
        function();
    } catch (const std::exception& e) {
        reportFault(Ctrl::exceptionToString(lead, e));
    }
}

}  // namespace

BaseThread::BaseThread(std::string name)
    : _tickDelay(VornaSetting::defaultThreadSleepDelay),
      _name(std::move(name)),
      _sleepTime(VornaSetting::defaultThreadSleepDelay) {}

BaseThread::~BaseThread() {
    exit();
    join();
    // Still joinable here means that the worker itself is destroying the object. Destroying a
    // joinable `std::thread` would end the process.
    if (_thread.joinable()) _thread.detach();
}

void BaseThread::start() {
    if (_running) return;
    // Collects the thread of an earlier run. This comes before `_running` is set, or the old loop
    // could see true again and never end.
    join();
    _running = true;
    launch();
}

void BaseThread::exit() {
    _running = false;
    wake();
}

void BaseThread::join() {
    if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

void BaseThread::check() {
    // An ordinary `exit` clears `_running`, so only a loop ended by an exception is started again.
    // Queued work is still there for the new thread.
    if (!_running || _alive) return;
    Ctrl::errorLog("线程重启", _name);
    join();
    launch();
}

void BaseThread::addFunc(Action func) {
    // Counted before it is queued. Otherwise a fast worker could take the count to -1, and the
    // announcement at 0 would be missed.
    ++_pending;
    _queue.add([this, func = std::move(func)] {  // The queue is a member, so it cannot outlive `this`.
        SFuncQueue::runFunc(func);
        if (--_pending == 0) announce();
    });
}

void BaseThread::notifyFunc() {
    if (VornaSetting::needThreadNotify) wake();
}

void BaseThread::waitUntilIdle() {
    if (isIdle()) return;
    wake();
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return isIdle(); });
}

void BaseThread::launch() {
    // Set before the thread exists, so that it cannot overwrite the false that `run` stores at its
    // end.
    _alive = true;
    _thread = std::thread(&BaseThread::run, this);
}

void BaseThread::run() {
    // Linux allows 16 bytes with the terminator and refuses a longer name outright.
    constexpr size_t longestThreadName = 15;
    pthread_setname_np(pthread_self(), _name.substr(0, longestThreadName).c_str());
    try {
        loop();
    } catch (const std::exception& e) {
        Ctrl::printExceptionForIO(e);
    } catch (...) {
        Ctrl::printExceptionForIO(std::runtime_error("unknown exception"));
    }
    _alive = false;
    announce();
}

void BaseThread::loop() {
    const int tickDelay = _tickDelay;
    int64_t last = Ctrl::getTimer();
    int sinceTick = 0;
    while (_running) {
        const int64_t now = Ctrl::getTimer();
        if (const int delay = Ctrl::getTimerSpan(std::exchange(last, now), now); delay > 0) {
            sinceTick = wrapAdd(sinceTick, delay);
            // With a tick delay of 50 and passes 20 ms apart, the sum goes 20, 40, 60 and `tick`
            // gets 60. The sum is zeroed before the call, so a tick that throws is not repeated at
            // once.
            if (sinceTick >= tickDelay) logFailure("线程tick出错", [&] { tick(std::exchange(sinceTick, 0)); });
        }
        logFailure("线程runEx出错", [this] { runEx(); });
        _queue.runOnce();
        threadSleep();
    }
}

void BaseThread::threadSleep() {
    std::unique_lock lock(_mutex);
    // The flag keeps a wake that arrives before the sleep begins, and lets the worker sleep on
    // through notifications from `announce`.
    _changed.wait_for(lock, std::chrono::milliseconds(_sleepTime.load()), [this] { return _woken; });
    _woken = false;
}

void BaseThread::wake() {
    const std::lock_guard lock(_mutex);
    _woken = true;
    _changed.notify_all();
}

void BaseThread::announce() {
    const std::lock_guard lock(_mutex);
    _changed.notify_all();
}

}  // namespace VornaEngine
