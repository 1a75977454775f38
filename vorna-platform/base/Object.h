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

    void adopt(const Share& self);

    WeakShare _self;
    /// Expires with the object however it is held, so values and half-built objects can own callbacks too.
    mutable std::shared_ptr<const Object*> _life;
    bool _shared = false;
    bool _disposed = false;
};

// The object is of exactly this class, so its destructor need not be virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
template <class T>
void destroyMade(void* object) {
    delete static_cast<T*>(object);
}
#pragma GCC diagnostic pop

/// Makes a shared `T` of any type, and finishes its wiring when it is an `Object`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    if constexpr (requires(T & object) { object.weak_from_this(); }) {
        static_assert(!std::is_base_of_v<Object, T>, "an Object has refOf");
        return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
    } else {
        using Made = std::remove_const_t<T>;
        Made* const object = new Made(std::forward<Args>(args)...);
        const Share share(object, &destroyMade<Made>);
        if constexpr (std::is_base_of_v<Object, T>) static_cast<Object*>(object)->adopt(share);
        return Ref<T>(share, object);
    }
}

/// A `Ref` to an object that `make` built; empty for a null pointer, and inside a constructor or destructor.
template <class T>
Ref<T> refOf(T* object) {
    return object ? Ref<T>(static_cast<const Object*>(object)->_self.lock(), object) : Ref<T>();
}

/// The weak hold of a callback on the object that it belongs to.
class Owner {
public:
    /// No owner: always alive.
    Owner();
    explicit Owner(const Object* object);
    Owner(const Owner& other);
    Owner& operator=(const Owner& other);
    ~Owner();

    /// False once the owner is disposed or gone. Otherwise `keep` holds it for the length of a call.
    bool hold(Share& keep) const;
    const Object* address() const { return _address; }

private:
    std::weak_ptr<const Object*> _life;
    const Object* _address = nullptr;
};

}  // namespace platform
