#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

class BaseThread;

/// The main thread's queue of posted work, the two permanent workers, and the watch that restarts a dead worker.
struct ThreadControl {
    /// Takes the calling thread as the main thread and starts "assistThread" and "ioThread".
    static void init();
    /// Lets "ioThread" finish its queue, so that no save is lost, then stops both workers and waits for them.
    static void dispose();

    static void addThread(const Ref<BaseThread>& thread);
    static void removeThread(const Ref<BaseThread>& thread);
    static void onFrame();
    static void onSecond();

    /// Runs at once on the main thread; from any other, in the next frame.
    static void addMainFunc(Callback<void()> func);
    /// Posts to the worker that parses. While there are no workers, this and `addIOFunc` run the work at once.
    static void addAssistFunc(Callback<void()> func);
    /// Posts to the worker that writes files.
    static void addIOFunc(Callback<void()> func);
    /// Blocks until both permanent workers have run all that was posted to them.
    static void waitUntilIdle();

    /// Before `init` every thread counts as the main thread.
    static bool isCurrentMainThread();
    static void checkCurrentIsMainThread();
};

}  // namespace VornaEngine
