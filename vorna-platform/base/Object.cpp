/*
 * Counts living objects, delays the freeing of disposed ones, and tells callbacks whether their
 * owner can still be used. Disposing lists a share of the object, which keeps it alive until
 * `freeDisposed`.
 */
#include "vorna-platform/base/Object.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace platform {
namespace {

std::atomic<int> liveObjects{0};

struct Disposed {
    std::mutex lock;
    std::vector<Share> objects;
};

/// Never destroyed: static holders may dispose what they own while the program ends.
Disposed& disposed() {
    static auto* const list = new Disposed;
    return *list;
}

}  // namespace

Object::Object() { ++liveObjects; }

Object::~Object() { --liveObjects; }

int Object::liveCount() { return liveObjects; }

void Object::adopt(const Share& self) {
    _self = WeakShare(self);
    _shared = true;
    onConstructed();
}

bool Object::markDisposed() {
    // Only the first call gets past this, so an object is listed once.
    if (std::exchange(_disposed, true)) return false;
    if (Share self = _self.lock(); self.address()) {
        std::scoped_lock guard(disposed().lock);
        disposed().objects.push_back(std::move(self));
    }
    return true;
}

void Object::freeDisposed() {
    // A destructor may dispose further objects.
    for (;;) {
        // Declared before the guard, so it is destroyed after the unlock. Destructors that dispose
        // more objects can then take the lock.
        std::vector<Share> batch;
        std::scoped_lock guard(disposed().lock);
        if (disposed().objects.empty()) return;
        batch.swap(disposed().objects);
    }
}

Owner::Owner() = default;
Owner::Owner(const Owner& other) = default;
Owner& Owner::operator=(const Owner& other) = default;
Owner::~Owner() = default;

Owner::Owner(const Object* object) : _address(object) {
    if (!object) throwEmptyReference("the owner of a callback");
    if (!object->_life) object->_life = std::make_shared<const Object*>(object);
    _life = object->_life;
}

bool Owner::hold(Share& keep) const {
    if (!_address) return true;
    // The life token is checked first, because the address may point to an object that is gone.
    if (_life.expired() || _address->_disposed) return false;
    keep = _address->_self.lock();
    // An object that was never shared has nothing to keep, yet its callbacks run.
    return keep.address() || !_address->_shared;
}

}  // namespace platform
