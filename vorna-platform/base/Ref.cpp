/*
 * Implements the untyped ownership under `Ref` and `Weak`: a `Share` keeps its object alive, while
 * a `WeakShare` only watches it and has to go through `lock` before the object can be reached.
 */
#include "vorna-platform/base/Ref.h"

#include <string>
#include <string_view>

namespace platform {

void throwEmptyReference(const char* where) {
    constexpr std::string_view Marker = "T = ";
    std::string_view type = where;
    // Text that ends in `[with T = Foo]` gives `Foo`. The last bracket is sought because a type
    // such as `int[3]` has its own.
    if (size_t start = type.find(Marker); start != std::string_view::npos) {
        type = type.substr(start + Marker.size());
        type = type.substr(0, type.rfind(']'));
    }
    throw EmptyReference("empty reference to " + std::string(type));
}

Share::Share() noexcept = default;
Share::Share(void* object, void (*destroy)(void*)) : _pointer(object, destroy) {}
Share::Share(std::shared_ptr<void> pointer) noexcept : _pointer(std::move(pointer)) {}
Share::Share(const Share& other) noexcept = default;
Share::Share(Share&& other) noexcept = default;
Share::~Share() = default;

Share::Share(const Share& owner, const volatile void* part) noexcept {
    // Without the count check, an empty owner would give a non-null pointer that keeps nothing
    // alive.
    if (part && owner._pointer.use_count() > 0) _pointer = {owner._pointer, const_cast<void*>(part)};
}

Share& Share::operator=(Share other) noexcept {
    _pointer.swap(other._pointer);
    return *this;
}

WeakShare::WeakShare() noexcept = default;
WeakShare::WeakShare(const Share& share) noexcept : _pointer(share.pointer()) {}
WeakShare::WeakShare(const WeakShare& other) noexcept = default;
WeakShare& WeakShare::operator=(const WeakShare& other) noexcept = default;
WeakShare::~WeakShare() = default;

Share WeakShare::lock() const noexcept { return Share(_pointer.lock()); }
bool WeakShare::expired() const noexcept { return _pointer.expired(); }

}  // namespace platform
