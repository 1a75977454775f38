#include "vorna-platform/base/Object.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

std::atomic<int> liveObjects{0};

struct Disposed {
    std::mutex lock;
    std::vector<std::shared_ptr<Object>> objects;
};

/// Never destroyed: static holders may dispose what they own while the program ends.
Disposed& disposed() {
    static auto* const list = new Disposed;
    return *list;
}

}  // namespace

void throwEmptyReference(const char* where) {
    constexpr std::string_view Marker = "T = ";
    std::string_view type = where;
    if (size_t start = type.find(Marker); start != std::string_view::npos) {
        type = type.substr(start + Marker.size());
        type = type.substr(0, type.rfind(']'));
    }
    throw EmptyReference("empty reference to " + std::string(type));
}

Object::Object() { ++liveObjects; }

Object::~Object() { --liveObjects; }

int Object::liveCount() { return liveObjects; }

void Object::adopt(const std::shared_ptr<Object>& self) {
    _self = self;
    _shared = true;
    onConstructed();
}

bool Object::markDisposed() {
    if (std::exchange(_disposed, true)) return false;
    if (auto self = _self.lock()) {
        std::scoped_lock guard(disposed().lock);
        disposed().objects.push_back(std::move(self));
    }
    return true;
}

void Object::freeDisposed() {
    // A destructor may dispose further objects.
    for (;;) {
        std::vector<std::shared_ptr<Object>> batch;
        std::scoped_lock guard(disposed().lock);
        if (disposed().objects.empty()) return;
        batch.swap(disposed().objects);
    }
}

Owner::Owner(const Object* object) : _address(object) {
    if (!object) throwEmptyReference("the owner of a callback");
    if (!object->_life) object->_life = std::make_shared<const Object*>(object);
    _life = object->_life;
}

bool Owner::hold(std::shared_ptr<Object>& keep) const {
    if (!_address) return true;
    if (_life.expired() || _address->_disposed) return false;
    keep = _address->_self.lock();
    return keep || !_address->_shared;
}

}  // namespace platform
