#pragma once

#include "vorna-framework/app/flow/BaseSystemEventControl.h"

namespace Vorna {

/// The system-event handlers of one owner (a system, a scene or a screen), at most one for each event.
///
///     void bindEvents(EventBinder& events) override { events.on(this, &BagSystem::onSetStage); }
///
/// The owner's base class keeps the binder, subscribes it on its stage and unsubscribes it when it is disposed.
class EventBinder {
public:
    /// Binds a method to the event of its parameter's type.
    template <class Self, class Class, class Event>
    void on(Self* owner, void (Class::*handler)(Event&)) {
        put(Event::evtKey,
            guarded(owner, [owner, handler](BaseSystemEvt& evt) { (owner->*handler)(static_cast<Event&>(evt)); }));
    }

    /// Binds a method that needs no payload: `events.on<EventSetStageData>(this, &X::refresh)`.
    template <class Event, class Self, class Class>
    void on(Self* owner, void (Class::*handler)()) {
        put(Event::evtKey, bind(owner, handler));
    }

    /// Binds by key, replacing an earlier handler of that key.
    void put(int key, SysEventHandler handler);

    /// Moves the handlers bound so far onto a stage.
    void subscribe(const Ref<BaseSystemEventControl>& stage);
    void unsubscribe();

private:
    struct Subscription {
        Weak<BaseSystemEventControl> stage;
        int key;
        int index;
    };

    std::vector<std::pair<int, SysEventHandler>> _bound;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Vorna
