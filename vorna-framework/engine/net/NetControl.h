#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

class BaseHttpRequest;

/// Polls the HTTP requests in flight, and ends them and the open sockets when the framework exits. Main thread only.
struct NetControl {
    static void init();
    /// Runs once: every request ends with an empty error text, which no owner hears as a failure (`endedByQuit`),
    /// then every socket is disposed.
    static void dispose();
    /// Completes or times out requests, in the order in which they were sent.
    static void onFrame(int delay);

    static void addHttpRequest(Ref<BaseHttpRequest> request);
    /// A socket is whatever closes its connection in `dispose`.
    static void addSocket(Ref<Object> socket);
    static void removeSocket(const Ref<Object>& socket);
};

}  // namespace VornaEngine
