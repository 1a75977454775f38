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

/// Shared ownership whose dereference throws when empty, so a failed look-up is a fault and never a crash.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _pointer(other.shared()) {}

    T* operator->() const {
        if (!_pointer) throwEmptyReference(__PRETTY_FUNCTION__);
        return _pointer.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _pointer != nullptr; }

    T* get() const { return _pointer.get(); }
    const std::shared_ptr<T>& shared() const { return _pointer; }
    void reset() { _pointer.reset(); }

    /// The same object as a `U`; empty when it is of another class.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(_pointer));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return !_pointer; }

private:
    std::shared_ptr<T> _pointer;
};

/// A back pointer that does not keep its object alive. Using it after the object has gone throws.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref) : _pointer(ref.shared()) {}

    Ref<T> lock() const { return Ref<T>(_pointer.lock()); }
    /// Holds the object for the rest of the expression.
    Ref<T> operator->() const { return lock(); }
    explicit operator bool() const { return !_pointer.expired(); }
    void reset() { _pointer.reset(); }

private:
    std::weak_ptr<T> _pointer;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    size_t operator()(const platform::Ref<T>& ref) const { return std::hash<const void*>()(ref.get()); }
};
