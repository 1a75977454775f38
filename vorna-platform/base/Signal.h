#pragma once

#include <vector>

#include "vorna-platform/base/Callback.h"

namespace platform {

namespace detail {

/// All of a signal that does not depend on its arguments.
class Listeners {
public:
    Listeners();
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners();

    void add(const CallHandle& listener);
    void remove(CallHandle listener);
    void clear();
    bool empty() const;
    /// Hands each listener in turn to `call`, with `context`.
    void run(void (*call)(const CallHandle&, void*), void* context) const;

private:
    struct State;

    /// Shared with the runs under way, which the set may outlive or be emptied under.
    Ref<State> _state;
};

}  // namespace detail

/// Listeners called in the order of adding. The set may change, and the signal may go away, while they run: one that is
/// added meanwhile waits for the next call, and one that is removed is skipped.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    /// Adds a listener unless an equal one is there.
    void add(const Listener& listener) { _listeners.add(listener._handle); }
    /// Replaces all listeners.
    void set(Listener listener) {
        clear();
        add(listener);
    }
    void remove(const Listener& listener) { _listeners.remove(listener._handle); }
    void clear() { _listeners.clear(); }
    bool empty() const { return _listeners.empty(); }

    void operator()(Args... args) const {
        auto callOne = [&](const detail::CallHandle& listener) { Listener::call(listener, args...); };
        _listeners.run(
            [](const detail::CallHandle& listener, void* call) { (*static_cast<decltype(callOne)*>(call))(listener); },
            &callOne);
    }

private:
    detail::Listeners _listeners;
};

}  // namespace platform
