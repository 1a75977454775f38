/*
 * Counts the copies that share a callback's target, deletes it with the last one, and compares
 * targets.
 */
#include "vorna-platform/base/Callback.h"

namespace platform::detail {

CallTarget::CallTarget() = default;
CallTarget::~CallTarget() = default;

CallHandle::CallHandle(const CallHandle& other) : _target(other._target) {
    if (_target) ++_target->uses;
}

// The parameter leaves with the old target and releases it, so assigning a handle to itself is
// harmless.
CallHandle& CallHandle::operator=(CallHandle other) noexcept {
    std::swap(_target, other._target);
    return *this;
}

CallHandle::~CallHandle() {
    if (_target && --_target->uses == 0) delete _target;
}

bool CallHandle::expired() const {
    Share keep;
    return !_target || !_target->owner.hold(keep);
}

bool CallHandle::operator==(const CallHandle& other) const {
    if (_target == other._target) return true;
    // A closure has no identity, so it equals only copies that share its target.
    if (!_target || !other._target || !_target->identity[0]) return false;
    // A new object may reuse the address of one that has gone.
    return _target->identity == other._target->identity && _target->owner.address() == other._target->owner.address() &&
           expired() == other.expired();
}

}  // namespace platform::detail
