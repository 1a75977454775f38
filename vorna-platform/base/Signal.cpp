#include "vorna-platform/base/Signal.h"

#include <algorithm>

namespace platform::detail {
namespace {

using List = std::vector<CallHandle>;

bool contains(const List& list, const CallHandle& listener) { return std::ranges::find(list, listener) != list.end(); }

}  // namespace

Listeners::Listeners() = default;

Listeners::~Listeners() { clear(); }

void Listeners::add(const CallHandle& listener) {
    if (!listener.target()) return;
    if (!_list) _list = make<List>();
    std::erase_if(*_list, [](const CallHandle& other) { return other.expired(); });
    if (!contains(*_list, listener)) _list->push_back(listener);
}

void Listeners::remove(CallHandle listener) {
    if (_list) std::erase(*_list, listener);
}

void Listeners::clear() {
    if (_list) List().swap(*_list);
}

bool Listeners::empty() const { return !_list || _list->empty(); }

void Listeners::run(void (*call)(const CallHandle&, void*), void* context) const {
    if (empty()) return;
    if (_list->size() == 1) return call(_list->front(), context);
    const Ref<List> current = _list;
    for (const CallHandle& listener : List(*current)) {
        if (contains(*current, listener)) call(listener, context);
    }
}

}  // namespace platform::detail
