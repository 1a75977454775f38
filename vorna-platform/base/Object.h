#pragma once

#include <type_traits>

#include "vorna-platform/base/Ref.h"

namespace platform {

/// Base of everything that owns callbacks or can be disposed: widgets, logics, controls, systems.
///
/// Disposing is not freeing. A disposed object stays in memory at least until the end of the frame, so a handler may
/// close its own screen and go on; its callbacks fall silent at once.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Overrides begin with `if (!markDisposed()) return;` or end by calling this, so that twice is harmless.
    virtual void dispose() { markDisposed(); }
    bool isDisposed() const { return _disposed; }

    /// Lets go of the objects disposed since the last call. The frame loop calls it last in every frame.
    static void freeDisposed();
    /// How many objects exist, for finding leaks.
    static int liveCount();

protected:
    /// Runs inside `make`, right after the constructor, when `refOf(this)` works.
    virtual void onConstructed() {}
    /// Marks the object and keeps it to the end of the frame. False when it was disposed already.
    bool markDisposed();

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    template <class T>
    friend Ref<T> refOf(T* object);
    friend class Owner;

    void adopt(const std::shared_ptr<Object>& self);

    std::weak_ptr<Object> _self;
    /// Expires with the object however it is held, so values and half-built objects can own callbacks too.
    mutable std::shared_ptr<const Object*> _life;
    bool _shared = false;
    bool _disposed = false;
};

/// Makes a shared `T` of any type, and finishes its wiring when it is an `Object`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto pointer = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Object, T>) static_cast<Object&>(*pointer).adopt(pointer);
    return Ref<T>(std::move(pointer));
}

/// A `Ref` to an object that `make` built; empty for a null pointer, and inside a constructor or destructor.
template <class T>
Ref<T> refOf(T* object) {
    std::shared_ptr<Object> self = object ? static_cast<const Object*>(object)->_self.lock() : nullptr;
    return self ? Ref<T>(std::shared_ptr<T>(std::move(self), object)) : nullptr;
}

/// The weak hold of a callback on the object that it belongs to.
class Owner {
public:
    /// No owner: always alive.
    Owner() = default;
    explicit Owner(const Object* object);

    /// False once the owner is disposed or gone. Otherwise `keep` holds it for the length of a call.
    bool hold(std::shared_ptr<Object>& keep) const;
    const Object* address() const { return _address; }

private:
    std::weak_ptr<const Object*> _life;
    const Object* _address = nullptr;
};

}  // namespace platform
