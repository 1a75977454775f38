#pragma once

#include "vorna-data/event/Events.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/flow/BaseSystem.h"
#include "vorna-system/common/Ids.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Vorna {

/// A row of a configuration table; empty when the table has none.
template <class Config>
using Row = Ref<const Config>;

/// Base of the game's systems: gives each its `instance`. Caches that a feature keeps beside its save record are
/// emptied by its system's constructor, so every login starts from the save alone.
template <class Self, class Record>
class GameSystem : public BaseSystem<Record> {
public:
    static inline Weak<Self> instance;

protected:
    void onConstructed() override { instance = refOf(static_cast<Self*>(this)); }
};

/// Dispatches an event whose payload `fill` writes; `then` runs once everyone has had it.
template <class Event, class Fill>
void announce(Fill fill, Action then = nullptr) {
    const auto event = Event::create();
    fill(*event);
    event->dispatch(std::move(then));
}

template <class Event>
void announce() {
    Event::create()->dispatch();
}

/// Dispatches an event whose only payload is an id.
template <class Event>
void announceId(int id, Action then = nullptr) {
    announce<Event>([id](Event& event) { event.id = id; }, std::move(then));
}

/// Binds a handler that does nothing. Listeners are numbered as they are bound and the numbers decide who hears an
/// event first, so adding or dropping any handler can reorder the others.
template <class Event>
void bindNothing(EventBinder& events) {
    events.put(Event::evtKey, [] {});
}

/// A collection of the save that is absent until its first use.
template <class T>
T& ensure(std::optional<T>& field) {
    return field ? *field : field.emplace();
}

/// The record under a key, made on first use.
template <class Map>
auto ensureRecord(Map& records, const typename Map::Key& key) {
    return records.computeIfAbsent(key, [](const auto&) { return make<typename Map::Value::element_type>(); });
}

template <class T>
bool holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

template <class T>
bool holds(const std::optional<SList<T>>& list, const T& value) {
    return list && list->contains(value);
}

/// False when the list had the value already.
template <class T>
bool addOnce(std::optional<SList<T>>& list, const T& value) {
    if (holds(list, value)) return false;
    ensure(list).add(value);
    return true;
}

/// From rows of attribute type, base and step: base + `steps` x step of the type's first row; 0 without one.
inline int grownAttribute(const std::vector<std::vector<int>>& rows, int type, int steps) {
    for (const auto& row : rows) {
        if (row.at(0) == type) return wrapAdd(row.at(1), wrapMul(row.at(2), steps));
    }
    return 0;
}

}  // namespace Vorna
