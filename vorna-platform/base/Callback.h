#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <type_traits>

#include "vorna-platform/base/Object.h"

namespace platform {

/// A method with its object, as `bind` gives it. Converts to any `Callback` that the method can serve.
template <class T, class Method>
struct Bound {
    T* object;
    Method method;
};

/// A closure with its owner, as `guarded` gives it.
template <class Function>
struct Guarded {
    const Object* owner;
    Function function;
};

namespace detail {

/// The part of a callback that does not depend on its signature. Copies of a callback share one target.
struct CallTarget {
    CallTarget();
    virtual ~CallTarget();

    Owner owner;
    /// The bytes of the method or plain function; all zero for a closure.
    std::array<void*, 2> identity{};
    std::atomic<int> uses{1};
};

class CallHandle {
public:
    CallHandle() = default;
    explicit CallHandle(CallTarget* target) : _target(target) {}
    CallHandle(const CallHandle& other);
    CallHandle(CallHandle&& other) noexcept : _target(std::exchange(other._target, nullptr)) {}
    CallHandle& operator=(CallHandle other) noexcept;
    ~CallHandle();

    CallTarget* target() const { return _target; }
    bool expired() const;
    bool operator==(const CallHandle& other) const;

private:
    CallTarget* _target = nullptr;
};

}  // namespace detail

template <class Signature>
class Callback;

/// A stored function. The function may take all of the arguments or none of them.
///
/// Calling one that is empty, or whose owner is disposed, does nothing and gives a default result. It is safe to
/// replace or destroy a callback while it runs. Copies are equal, and so are two of the same object and method or the
/// same plain function.
template <class R, class... Args>
class Callback<R(Args...)> {
    template <class F, class... Before>
    static constexpr bool Serves =
        std::is_invocable_r_v<R, F&, Before..., Args...> || std::is_invocable_r_v<R, F&, Before...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && Serves<F>) Callback(F function) {
        if constexpr (std::is_pointer_v<F>) {
            if (function) identify(store(function), function);
        } else if constexpr (requires { function.expired(); }) {
            if (function) store(std::move(function));
        } else {
            store(std::move(function));
        }
    }

    template <class T, class Method>
    requires Serves<Method, T*> Callback(Bound<T, Method> bound) {
        Owner owner(bound.object);
        auto& target = store([bound](Args... args) -> R {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                return static_cast<R>((bound.object->*bound.method)(std::forward<Args>(args)...));
            } else {
                ((void)args, ...);
                return static_cast<R>((bound.object->*bound.method)());
            }
        });
        target.owner = owner;
        identify(target, bound.method);
    }

    template <class F>
    requires Serves<F> Callback(Guarded<F> closure) {
        Owner owner(closure.owner);
        store(std::move(closure.function)).owner = owner;
    }

    R operator()(Args... args) const { return call(_handle, std::forward<Args>(args)...); }

    explicit operator bool() const { return _handle.target() != nullptr; }
    /// True when a call would do nothing.
    bool expired() const { return _handle.expired(); }
    bool operator==(const Callback& other) const { return _handle == other._handle; }

private:
    template <class...>
    friend class Signal;

    /// Takes a copy of the handle, which keeps the function alive while it runs.
    static R call(const detail::CallHandle running, Args... args) {
        Share keep;
        if (running.target() && running.target()->owner.hold(keep)) {
            return static_cast<Target*>(running.target())->call(std::forward<Args>(args)...);
        }
        return R();
    }

    struct Target : detail::CallTarget {
        virtual R call(Args... args) = 0;
    };

    template <class F>
    struct TargetOf final : Target {
        explicit TargetOf(F&& stored) : function(static_cast<F&&>(stored)) {}
        R call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                return static_cast<R>(function(std::forward<Args>(args)...));
            } else {
                return static_cast<R>(function());
            }
        }
        F function;
    };

    template <class F>
    detail::CallTarget& store(F function) {
        _handle = detail::CallHandle(new TargetOf<F>(std::move(function)));
        return *_handle.target();
    }

    template <class Pointer>
    static void identify(detail::CallTarget& target, Pointer pointer) {
        static_assert(sizeof pointer <= sizeof target.identity);
        std::memcpy(target.identity.data(), &pointer, sizeof pointer);
    }

    detail::CallHandle _handle;
};

using Action = Callback<void()>;

/// A method as a callback that holds its object weakly and does nothing once that is disposed.
template <std::derived_from<Object> T, class Class, class Function>
Bound<T, Function Class::*> bind(T* object, Function Class::*method) {
    return {object, method};
}

template <std::derived_from<Object> T, class Class, class Function>
Bound<T, Function Class::*> bind(const Ref<T>& object, Function Class::*method) {
    return {object.get(), method};
}

/// A closure that runs only while `owner` lives and is not disposed, so it may capture `this`.
template <class Function>
Guarded<Function> guarded(const Object* owner, Function function) {
    return {owner, std::move(function)};
}

}  // namespace platform
