#pragma once

#include "vorna-framework/engine/collections/HashTable.h"

#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace VornaEngine {

/// A hash set; use it through the aliases below. A range-for may remove the element that it has just received.
template <class Keys>
class HashSet : public HashTable<Keys, NoValue> {
    using Table = HashTable<Keys, NoValue>;

public:
    using Key = typename Table::Key;
    using KeyArg = typename Table::KeyArg;

    struct ForEachIterator : Table::Cursor {
        using Table::Cursor::Cursor;
        const Key& operator*() const { return this->entry().key; }
    };

    HashSet() = default;
    explicit HashSet(int capacity) : Table(capacity) {}
    HashSet(std::initializer_list<Key> keys) { addAll(keys); }

    /// The keys of a map, in the same slots.
    template <class V>
    static HashSet keysOf(const HashTable<Keys, V>& map) {
        HashSet set;
        set.copyLayout(map);
        return set;
    }

    /// True when the element is new.
    bool add(KeyArg key) {
        NoValue none;
        return Table::checkKey(key) && this->insert(key, none) < 0;
    }

    /// True when the element was there.
    bool remove(KeyArg key) {
        const int slot = Table::checkKey(key) ? this->index(key) : -1;
        if (slot >= 0) {
            this->removeAt(slot);
        }
        return slot >= 0;
    }

    void addAll(const HashSet& other) {
        other.forEach([this](const Key& key) { add(key); });
    }

    template <class Range>
    void addAll(const Range& keys) {
        for (const auto& key : keys) {
            add(key);
        }
    }

    HashSet clone() const { return *this; }
    SList<Key> getSortedList() const { return this->sortedKeys(); }

    /// The elements in ascending order.
    std::vector<Key> toArray() const { return getSortedList().toArray(); }

    template <class Set = std::unordered_set<Key>>
    Set toNatureList() const {
        Set set;
        forEach([&](const Key& key) { set.insert(key); });
        return set;
    }

    /// From the top slot down; the consumer must not add or remove.
    template <class F>
    void forEach(F&& consumer) const {
        this->walk([&](const auto& slots, int i) {
            const Key key = slots.keyAt(i);
            consumer(key);
            return false;
        });
    }

    /// The consumer may remove the element that it is given.
    template <class F>
    void forEachS(F&& consumer) const {
        for (const Key& key : *this) {
            consumer(key);
        }
    }

    ForEachIterator begin() const { return ForEachIterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    bool operator==(const HashSet& other) const {
        bool same = this->size() == other.size();
        forEach([&](const Key& key) { same = same && other.contains(key); });
        return same;
    }
};

/// Refuses the default value of `K` (0, an empty reference) as an element.
template <class K>
using SSet = HashSet<ObjectKeys<K>>;

using IntSet = HashSet<PrimitiveKeys<int>>;
using LongSet = HashSet<PrimitiveKeys<int64_t>>;
using CharSet = HashSet<PrimitiveKeys<char16_t>>;

}  // namespace VornaEngine
