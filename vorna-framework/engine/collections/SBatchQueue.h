#pragma once

#include "vorna-framework/engine/collections/SQueue.h"
#include "vorna-framework/engine/core/Ctrl.h"

#include <mutex>

namespace VornaEngine {

/// Hands items from any number of threads to the one thread that calls `runOnce`.
template <class T>
class SBatchQueue {
public:
    explicit SBatchQueue(Callback<void(T)> consumer) : _consumer(std::move(consumer)) {}

    void add(T item) {
        const std::lock_guard lock(_mutex);
        _queue.offer(std::move(item));
    }

    /// Consumes, in order, the items that are queued now; one that fails is a fault, logged with the exception's
    /// message as the tag and its trace as the text, and the rest still run. No lock is held meanwhile, so two threads
    /// may post to each other from their consumers.
    void runOnce() {
        SQueue<T> batch = std::move(_spare);
        exchange(batch);
        while (!batch.isEmpty()) {
            Ctrl::catchFaultWith([&] { _consumer(batch.poll()); },
                                 [](const std::exception& e) {
                                     Ctrl::errorLog(std::string_view(e.what()), Ctrl::stackTraceToString(e));
                                 });
        }
        _spare = std::move(batch);
    }

    void clear() {
        SQueue<T> dropped;
        exchange(dropped);
    }

    bool isEmpty() const {
        const std::lock_guard lock(_mutex);
        return _queue.isEmpty();
    }

private:
    void exchange(SQueue<T>& other) {
        const std::lock_guard lock(_mutex);
        std::swap(_queue, other);
    }

    mutable std::mutex _mutex;
    SQueue<T> _queue;
    SQueue<T> _spare;  ///< The last batch's empty ring, kept so that a busy queue allocates nothing.
    Callback<void(T)> _consumer;
};

/// The work queue of a thread.
class SFuncQueue : public SBatchQueue<Action> {
public:
    SFuncQueue() : SBatchQueue(&runFunc) {}

    /// An exception that leaves `func` is counted as a fault and its text logged at the error level on the main thread.
    static void runFunc(const Action& func) {
        Ctrl::catchFaultWith(func, [](const std::exception& e) { Ctrl::errorLogForIO(e); });
    }
};

/// A queue without state or operations of its own; work crosses threads through `SBatchQueue`.
class ConcurrentLinkedQueue {};

}  // namespace VornaEngine
