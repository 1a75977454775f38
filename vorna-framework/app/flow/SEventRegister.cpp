#include "vorna-framework/app/flow/SEventRegister.h"

#include <fmt/format.h>

#include "vorna-framework/engine/collections/PrimitiveMap.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/engine/Console.h"

namespace Vorna {

namespace {

/// Logged as the engine logs an error, the exception's message followed by the listener in brackets.
void logListenerFault(const std::exception& e, int type, int index) {
    Ctrl::onSystemLog(fmt::format("{}[listener {} of event {}]", e.what(), index, type), Ctrl::stackTraceToString(e),
                      static_cast<int>(platform::LogKind::Error));
}

}  // namespace

struct ListenerTables::Tables {
    IntIntMap indexToTypeDic;
    IntObjectMap<IntObjectMap<Callback<void(void*)>>> listenerDic;
    int index = 0;
};

ListenerTables::ListenerTables() : _tables(std::make_unique<Tables>()) {}

ListenerTables::~ListenerTables() = default;

int ListenerTables::add(int type, Callback<void(void*)> listener) {
    const int index = ++_tables->index;
    _tables->listenerDic.ensure(type).put(index, std::move(listener));
    _tables->indexToTypeDic.put(index, type);
    return index;
}

void ListenerTables::removeListener(int type, int index) {
    if (auto* listeners = _tables->listenerDic.find(type)) {
        _tables->indexToTypeDic.remove(index);
        listeners->remove(index);
    }
}

void ListenerTables::removeListener(int index) {
    if (const int* type = _tables->indexToTypeDic.find(index)) removeListener(*type, index);
}

void ListenerTables::removeAllListener() {
    _tables->listenerDic.clear();
    _tables->indexToTypeDic.clear();
}

void ListenerTables::run(int type, void* data) {
    const auto* listeners = _tables->listenerDic.find(type);
    if (!listeners) return;

    std::vector<int> order;
    order.reserve(listeners->size());
    listeners->forEachKeyInWalkOrder([&](int index) { order.push_back(index); });

    for (const int index : order) {
        // Looked up anew each time, since the last listener may have changed the tables. A call holds its own copy of
        // the callback, so the tables may change under it.
        listeners = _tables->listenerDic.find(type);
        if (!listeners) return;
        if (const Callback<void(void*)>* listener = listeners->find(index)) {
            Ctrl::catchFaultWith([&] { (*listener)(data); },
                                 [&](const std::exception& e) { logListenerFault(e, type, index); });
        }
    }
}

}  // namespace Vorna
