#pragma once

#include <memory>
#include <vector>

#include "vorna-platform/base/Callback.h"

namespace platform {

/// Listeners called in the order of adding. The set may change, and the signal may go away, while they run: one that is
/// added meanwhile waits for the next call, and one that is removed is skipped.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    /// Adds a listener unless an equal one is there.
    void add(Listener listener) {
        if (!listener) return;
        if (!_listeners) _listeners = std::make_shared<List>();
        std::erase_if(*_listeners, [](const Listener& other) { return other.expired(); });
        if (!contains(*_listeners, listener)) _listeners->push_back(std::move(listener));
    }

    /// Replaces all listeners.
    void set(Listener listener) {
        clear();
        add(std::move(listener));
    }

    void remove(const Listener& listener) {
        if (_listeners) std::erase(*_listeners, Listener(listener));
    }

    void clear() {
        if (_listeners) List().swap(*_listeners);
    }

    bool empty() const { return !_listeners || _listeners->empty(); }

    void operator()(Args... args) const {
        if (empty()) return;
        if (_listeners->size() == 1) return _listeners->front()(args...);
        const std::shared_ptr<List> current = _listeners;
        for (const Listener& listener : List(*current)) {
            if (contains(*current, listener)) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    static bool contains(const List& list, const Listener& listener) {
        for (const Listener& other : list) {
            if (other == listener) return true;
        }
        return false;
    }

    std::shared_ptr<List> _listeners;
};

}  // namespace platform
