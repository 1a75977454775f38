#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {

/// Raised when an empty `Ref` or an expired `Weak` is used.
class EmptyReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void throwEmptyReference(const char* where);

/// The ownership behind `Ref` and `Weak`, without its type. Every `Ref<T>` shares this one use of the standard pointer,
/// which would otherwise be compiled anew for each `T` and take most of the build's time.
class Share {
public:
    Share() noexcept;
    /// Takes over `object`, which `destroy` deletes.
    Share(void* object, void (*destroy)(void*));
    /// Shares the ownership of `owner`, and points at `part`. Empty when that is null.
    Share(const Share& owner, const volatile void* part) noexcept;
    explicit Share(std::shared_ptr<void> pointer) noexcept;
    Share(const Share& other) noexcept;
    Share(Share&& other) noexcept;
    Share& operator=(Share other) noexcept;
    ~Share();

    void* address() const { return _pointer.get(); }
    const std::shared_ptr<void>& pointer() const { return _pointer; }

private:
    std::shared_ptr<void> _pointer;
};

class WeakShare {
public:
    WeakShare() noexcept;
    explicit WeakShare(const Share& share) noexcept;
    WeakShare(const WeakShare& other) noexcept;
    WeakShare& operator=(const WeakShare& other) noexcept;
    ~WeakShare();

    Share lock() const noexcept;
    bool expired() const noexcept;

private:
    std::weak_ptr<void> _pointer;
};

/// Shared ownership whose dereference throws when empty, so a failed look-up is a fault and never a crash.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Points at `part` for as long as `owner` lives.
    Ref(const Share& owner, T* part) : _share(owner, part) {}
    template <std::same_as<T> U>
    explicit Ref(const std::shared_ptr<U>& pointer) : _share(std::shared_ptr<void>(pointer, nullptr)) {
        _share = Share(_share, pointer.get());
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.share(), other.get()) {}

    T* operator->() const {
        if (!_share.address()) throwEmptyReference(__PRETTY_FUNCTION__);
        return static_cast<T*>(_share.address());
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _share.address() != nullptr; }

    T* get() const { return static_cast<T*>(_share.address()); }
    const Share& share() const { return _share; }
    std::shared_ptr<T> shared() const { return std::shared_ptr<T>(_share.pointer(), get()); }
    void reset() { _share = Share(); }

    /// The same object as a `U`; empty when it is of another class.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(_share, dynamic_cast<U*>(get()));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return !_share.address(); }

private:
    Share _share;
};

/// A back pointer that does not keep its object alive. Using it after the object has gone throws.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref) : _share(Ref<T>(ref).share()) {}

    Ref<T> lock() const {
        const Share held = _share.lock();
        return Ref<T>(held, static_cast<T*>(held.address()));
    }
    /// Holds the object for the rest of the expression.
    Ref<T> operator->() const { return lock(); }
    explicit operator bool() const { return !_share.expired(); }
    void reset() { _share = WeakShare(); }

private:
    WeakShare _share;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    size_t operator()(const platform::Ref<T>& ref) const { return std::hash<const void*>()(ref.get()); }
};
