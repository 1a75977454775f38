#include "vorna-framework/app/flow/EventBinder.h"

#include "vorna-framework/engine/collections/SMap.h"

namespace Vorna {

void EventBinder::put(int key, SysEventHandler handler) { _bound.emplace_back(key, std::move(handler)); }

void EventBinder::subscribe(const Ref<BaseSystemEventControl>& stage) {
    // This map's slot order decides the listeners' numbers, and those decide which owner hears an event first. The
    // rules rely on that order, so neither the kind of map nor its capacity may change.
    constexpr int Capacity = 20;
    SMap<int, SysEventHandler> byKey(Capacity);
    for (auto& [key, handler] : std::exchange(_bound, {})) byKey.put(key, std::move(handler));
    byKey.forEach([&](int key, const SysEventHandler& handler) {
        _subscriptions.push_back({stage, key, stage->addListener(key, handler)});
    });
}

void EventBinder::unsubscribe() {
    for (const Subscription& subscription : std::exchange(_subscriptions, {})) {
        if (subscription.stage) subscription.stage->removeListener(subscription.key, subscription.index);
    }
}

}  // namespace Vorna
