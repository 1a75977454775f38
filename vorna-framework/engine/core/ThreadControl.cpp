#include "vorna-framework/engine/core/ThreadControl.h"

#include <cstdlib>

#include "vorna-framework/engine/core/BaseThread.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/engine/Application.h"

namespace VornaEngine {

namespace {

std::atomic<std::thread::id> mainThread;
SList<Ref<BaseThread>> threadList;
Ref<BaseThread> assistThread;
Ref<BaseThread> ioThread;
int secondIndex = 0;

/// Work for the main thread arrives in the second queue and is moved to the first when it is due.
SFuncQueue dueFuncs;
SBatchQueue<Action> mainFuncQueue([](Action func) { dueFuncs.add(std::move(func)); });
bool settled = false;

/// On a hand-driven clock a frame runs exactly the results of the work posted before it, however fast the workers are.
void settle() {
    ThreadControl::waitUntilIdle();
    mainFuncQueue.runOnce();
    settled = true;
}

Ref<BaseThread> startWorker(std::string name) {
    Ref<BaseThread> thread = make<BaseThread>(std::move(name));
    thread->start();
    ThreadControl::addThread(thread);
    return thread;
}

void post(const Ref<BaseThread>& thread, Action func) {
    if (!thread) return SFuncQueue::runFunc(func);
    thread->addFunc(std::move(func));
    thread->notifyFunc();
}

}  // namespace

void ThreadControl::init() {
    if (ioThread) return;
    mainThread = std::this_thread::get_id();
    assistThread = startWorker("assistThread");
    ioThread = startWorker("ioThread");
    platform::Application::onAwaitIdle.add(&settle);
    // No worker may still run while static objects are being destroyed.
    std::atexit(&dispose);
}

void ThreadControl::dispose() {
    if (!ioThread) return;
    platform::Application::onAwaitIdle.remove(&settle);
    assistThread->exit();
    assistThread->join();
    ioThread->check();
    ioThread->waitUntilIdle();
    ioThread->exit();
    ioThread->join();
    assistThread = ioThread = nullptr;
    threadList.clear();
}

void ThreadControl::addThread(const Ref<BaseThread>& thread) { threadList.add(thread); }

void ThreadControl::removeThread(const Ref<BaseThread>& thread) { threadList.removeObj(thread); }

void ThreadControl::onFrame() {
    if (!std::exchange(settled, false)) mainFuncQueue.runOnce();
    dueFuncs.runOnce();
    if (++secondIndex >= VornaSetting::systemFPS) {
        secondIndex = 0;
        onSecond();
    }
}

void ThreadControl::onSecond() {
    threadList.forEach([](const Ref<BaseThread>& thread) { thread->check(); });
}

void ThreadControl::addMainFunc(Action func) {
    if (isCurrentMainThread()) return func();
    mainFuncQueue.add(std::move(func));
}

void ThreadControl::addAssistFunc(Action func) { post(assistThread, std::move(func)); }

void ThreadControl::addIOFunc(Action func) { post(ioThread, std::move(func)); }

void ThreadControl::waitUntilIdle() {
    while (ioThread && !(assistThread->isIdle() && ioThread->isIdle())) {
        assistThread->waitUntilIdle();
        ioThread->waitUntilIdle();
    }
}

bool ThreadControl::isCurrentMainThread() {
    const std::thread::id main = mainThread;
    return main == std::thread::id() || main == std::this_thread::get_id();
}

void ThreadControl::checkCurrentIsMainThread() {
    if (VornaSetting::openCheck && !isCurrentMainThread()) Ctrl::throwError("不是主线程");
}

}  // namespace VornaEngine
