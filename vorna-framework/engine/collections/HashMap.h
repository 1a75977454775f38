#pragma once

#include "vorna-framework/engine/collections/SSet.h"

#include <unordered_map>

namespace VornaEngine {

/// A hash map; use it through the aliases of SMap.h and PrimitiveMap.h.
///
/// Look-ups and walks give constant copies, which no later change of the map can invalidate. To change a stored value
/// in place use `find` or `ensure`. A range-for over the map yields its values, and one over `entrySet()` its
/// `[key, value]` pairs; both may remove the entry that they have just received.
template <class Keys, class V>
class HashMap : public HashTable<Keys, V> {
    using Table = HashTable<Keys, V>;
    using Cursor = typename Table::Cursor;

public:
    using Key = typename Table::Key;
    using KeyArg = typename Table::KeyArg;
    using Entry = typename Table::Entry;
    using Value = V;

    struct ForEachIterator : Cursor {
        using Cursor::Cursor;
        const V& operator*() const { return this->entry().value; }
    };

    /// A `LongLongMap` also reports, at the end of the walk, a change made to the map while it ran.
    struct EntryIterator : Cursor {
        explicit EntryIterator(const HashMap& map) : Cursor(map), _map(&map), _tVersion(map._version) {}
        const Entry& operator*() const { return this->entry(); }

        EntryIterator& operator++() {
            Cursor::operator++();
            if constexpr (std::is_same_v<Keys, PrimitiveKeys<int64_t>> && std::is_same_v<V, int64_t>) {
                if (*this == std::default_sentinel && _map->_version != _tVersion) {
                    collections::reportChangeDuringWalk();
                }
            }
            return *this;
        }

    private:
        const HashMap* _map;
        unsigned _tVersion;
    };

    /// One walk over the pairs of a map.
    struct EntrySet {
        EntryIterator first;
        EntryIterator begin() const { return first; }
        std::default_sentinel_t end() const { return {}; }
    };

    HashMap() = default;
    explicit HashMap(int capacity) : Table(capacity) {}
    HashMap(std::initializer_list<std::pair<Key, V>> pairs) {
        for (const auto& [key, value] : pairs) {
            put(key, value);
        }
    }

    /// The stored value, or null. The pointer is good until the next insertion or removal.
    V* find(KeyArg key) { return const_cast<V*>(std::as_const(*this).find(key)); }
    const V* find(KeyArg key) const {
        const int slot = this->index(key);
        return slot < 0 ? nullptr : &this->_slots->values[slot];
    }

    /// The stored value, which is made first when the key is new. Good until the next insertion or removal.
    V& ensure(KeyArg key) {
        if (!find(key)) {
            put(key, V{});
        }
        V* value = find(key);
        if (!value) {
            collections::throwBadIndex(-1, this->size());
        }
        return *value;
    }

    /// The value of a key; the default value of `V` when it is missing.
    const V get(KeyArg key) const {
        const V* value = Table::checkKey(key) ? find(key) : nullptr;
        return value ? *value : V{};
    }

    const V getOrDefault(KeyArg key, const V& defaultValue) const {
        const V* value = find(key);
        return value ? *value : defaultValue;
    }

    bool tryGetValue(KeyArg key, V& result) const {
        const V* value = find(key);
        result = value ? *value : V{};
        return value != nullptr;
    }

    /// Any one value that is not the default: the one in the highest slot.
    const V getEver() const {
        V result{};
        some([&](const Key&, const V& value) {
            result = value;
            return !collections::isDefault(value);
        });
        return result;
    }

    void put(KeyArg key, V value) {
        if (Table::checkKey(key)) {
            if (const int slot = this->insert(key, value); slot >= 0) {
                // The old value dies only once the map is whole again, in case its destructor looks at the map.
                std::swap(this->_slots->values[slot], value);
            }
        }
    }

    void Add(KeyArg key, V value) { put(key, std::move(value)); }

    /// Gives the existing value, or the default value when the pair was stored.
    V putIfAbsent(KeyArg key, V value) {
        const int slot = Table::checkKey(key) ? this->insert(key, value) : -1;
        return slot < 0 ? V{} : this->_slots->values[slot];
    }

    /// Adds to the value of a key, which starts from zero, and gives the sum.
    V addValue(KeyArg key, const V& amount) {
        V sum = getOrDefault(key, V{});
        if constexpr (std::is_integral_v<V>) {
            __builtin_add_overflow(sum, amount, &sum);
        } else {
            sum += amount;
        }
        put(key, sum);
        return sum;
    }

    /// A default value counts as absent, whether it is stored or comes from `mapping(key)`.
    template <class F>
    const V computeIfAbsent(KeyArg key, F&& mapping) {
        if (const V* stored = find(key); stored && !collections::isDefault(*stored)) {
            return *stored;
        }
        V value = mapping(Key(key));
        if (!collections::isDefault(value)) {
            put(key, value);
        }
        return value;
    }

    /// Gives the removed value, or the default value when the key is missing.
    V remove(KeyArg key) {
        const int slot = this->index(key);
        if (slot < 0) {
            return V{};
        }
        V value = std::move(this->_slots->values[slot]);
        this->removeAt(slot);
        return value;
    }

    void putAll(const HashMap& other) {
        other.forEach([this](const Key& key, const V& value) { put(key, value); });
    }

    /// Like `putAll`, but makes room first. Takes another map of this kind or a standard one.
    template <class Map>
    void addAll(const Map& other) {
        this->ensureCapacity(static_cast<int>(other.size()));
        if constexpr (std::is_base_of_v<HashMap, Map>) {
            putAll(other);
        } else {
            for (const auto& [key, value] : other) {
                put(key, value);
            }
        }
    }

    HashMap clone() const { return *this; }
    HashSet<Keys> getKeySet() const { return HashSet<Keys>::keysOf(*this); }
    SList<Key> getSortedKeyList() const { return this->sortedKeys(); }
    std::vector<Key> getSortedMapKeys() const { return getSortedKeyList().toArray(); }

    /// The value slots, parallel to `getKeys()`.
    std::span<const V> getValues() const {
        return {this->_slots ? this->_slots->values.get() : nullptr, this->getKeys().size()};
    }

    SList<V> getValueList() const {
        SList<V> values(this->size());
        forEachValue([&](const V& value) { values.add(value); });
        return values;
    }

    std::vector<V> getValueArr() const {
        SList<V> values = getValueList();
        values.setLength(this->size());
        return values.toArray();
    }

    template <class Map = std::unordered_map<Key, V>>
    Map toNatureMap() const {
        Map map;
        forEach([&](const Key& key, const V& value) { map.emplace(key, value); });
        return map;
    }

    /// From the top slot down until `predicate(key, value)` holds; it must not add or remove.
    template <class F>
    void some(F&& predicate) const {
        this->walk([&](const auto& slots, int i) {
            const Entry entry = slots.entryAt(i);
            return predicate(entry.key, entry.value);
        });
    }

    /// From the top slot down; `consumer(key, value)` must not add or remove.
    template <class F>
    void forEach(F&& consumer) const {
        some([&](const Key& key, const V& value) {
            consumer(key, value);
            return false;
        });
    }

    /// `forEach` without the copies, for a consumer that does not touch the map.
    template <class F>
    void forEachObject(F&& consumer) const {
        this->walk([&](const auto& slots, int i) {
            consumer(slots.keyAt(i), std::as_const(slots.values[i]));
            return false;
        });
    }

    /// Skips values that are 0, false or an empty reference.
    template <class F>
    void forEachValue(F&& consumer) const {
        forEach([&](const Key&, const V& value) {
            if (!collections::isDefault(value)) {
                consumer(value);
            }
        });
    }

    /// `consumer(key, value)` may remove the entry that it is given.
    template <class F>
    void forEachS(F&& consumer) const {
        for (const Entry& entry : entrySet()) {
            consumer(entry.key, entry.value);
        }
    }

    template <class F>
    void forEachValueS(F&& consumer) const {
        for (const V& value : *this) {
            consumer(value);
        }
    }

    /// The map is already empty when the consumer runs.
    template <class F>
    void forEachValueAndClear(F&& consumer) {
        const HashMap taken = std::exchange(*this, HashMap(this->capacity()));
        taken.forEachObject([&](const Key&, const V& value) { consumer(value); });
    }

    EntrySet entrySet() const { return {EntryIterator(*this)}; }
    ForEachIterator begin() const { return ForEachIterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    bool operator==(const HashMap& other) const {
        bool same = this->size() == other.size();
        forEachObject([&](const Key& key, const V& value) {
            const V* theirs = other.find(key);
            same = same && theirs && *theirs == value;
        });
        return same;
    }
};

/// Any of the maps, for code that serialises them.
template <class T>
concept ISMap = std::is_base_of_v<BaseHash, T> && requires {
    typename T::Value;
};

}  // namespace VornaEngine
