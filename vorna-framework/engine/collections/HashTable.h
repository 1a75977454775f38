#pragma once

#include "vorna-framework/engine/collections/BaseHash.h"
#include "vorna-framework/engine/collections/SList.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

namespace VornaEngine {

/// The value type of a table that is a set.
struct NoValue {};

/// The open-addressing table under every map and set: twice as many slots as capacity, downward linear probing, and
/// removal by backward shift. `Keys` is `PrimitiveKeys` or `ObjectKeys`.
///
/// A walk shares the slots that it started with and hands out copies, so nothing a callback does to the table can
/// make the walk unsafe.
template <class Keys, class V>
class HashTable : public BaseHash {
public:
    using Key = typename Keys::Key;
    using KeyArg = typename Keys::Arg;
    using KeySlot = typename Keys::Slot;
    /// Whether the key type's default value is a key like any other, or marks an empty slot and can't be held.
    static constexpr bool holdsEveryKey = Keys::movableMarker;

    struct Entry {
        Key key{};
        V value{};
    };

    HashTable() = default;
    explicit HashTable(int capacity) { _capacity = countCapacity(capacity); }
    HashTable(const HashTable& other) { copyLayout(other); }
    HashTable(HashTable&& other) noexcept { swap(other); }
    ~HashTable() = default;

    HashTable& operator=(HashTable other) noexcept {
        const unsigned version = _version;
        swap(other);
        _version = version + 1;
        return *this;
    }

    bool contains(KeyArg key) const { return checkKey(key) && index(key) >= 0; }

    /// The slot of a key, or -1.
    int index(KeyArg key) const {
        if (_size == 0 || _slots->isMarker(key)) {
            return -1;
        }
        const int slot = _slots->probe(key);
        return _slots->keys[slot] == key ? slot : -1;
    }

    /// Empties the table and keeps its capacity.
    void clear() {
        if (_size > 0) {
            _size = 0;
            forgetLayout();
            const auto slots = _slots;
            for (int i = slots->mask; i >= 0; --i) {
                slots->vacate(i);
            }
        }
    }

    /// Empties the table and gives its storage back.
    void reset() { *this = HashTable(); }

    void ensureCapacity(int capacity) {
        if (_capacity < capacity) {
            rehash(countCapacity(capacity));
        }
    }

    void shrink() {
        if (countCapacity(_size) < _capacity) {
            rehash(countCapacity(_size));
        }
    }

    /// The key that marks empty slots at present.
    KeySlot getFreeValue() const { return _slots ? _slots->freeValue : KeySlot{}; }

    /// The key slots, empty ones included; none until something has been stored.
    std::span<const KeySlot> getKeys() const {
        return _slots ? std::span<const KeySlot>(_slots->keys.get(), _slots->count()) : std::span<const KeySlot>();
    }

    /// The highest empty slot, below which the removal-safe walk starts; -1 for an empty table.
    int getLastFreeIndex() const {
        if (_size == 0) {
            return -1;
        }
        if (_lastFreeIndex < 0) {
            _lastFreeIndex = _slots->mask;
            while (!_slots->isFree(_lastFreeIndex)) {
                --_lastFreeIndex;
            }
        }
        return _lastFreeIndex;
    }

    /// The keys in the order in which the removal-safe walk meets them, without copying a value. `consumer` must not
    /// add or remove.
    template <class F>
    void forEachKeyInWalkOrder(F&& consumer) const {
        if (_size == 0) {
            return;
        }
        const Slots& slots = *_slots;
        int slot = getLastFreeIndex();
        for (int left = slots.count(); --left > 0;) {
            slot = slots.below(slot);
            if (!slots.isFree(slot)) {
                consumer(slots.keyAt(slot));
            }
        }
    }

protected:
    template <class, class>
    friend class HashTable;
    static constexpr bool hasValues = !std::is_same_v<V, NoValue>;

    struct Slots {
        Slots(int capacity, const KeySlot& marker)
            : keys(std::make_unique_for_overwrite<KeySlot[]>(capacity * 2)), mask(capacity * 2 - 1), freeValue(marker) {
            std::fill_n(keys.get(), count(), marker);
            if constexpr (hasValues) {
                values = std::make_unique<V[]>(count());
            }
        }

        int count() const { return mask + 1; }
        int below(int slot) const { return (slot - 1) & mask; }
        int home(KeyArg key) const { return Keys::hash(key) & mask; }
        bool isMarker(KeyArg key) const { return freeValue == key; }
        bool isFree(int slot) const { return keys[slot] == freeValue; }
        decltype(auto) keyAt(int slot) const { return Keys::keyOf(keys[slot]); }

        Entry entryAt(int slot) const {
            if constexpr (hasValues) {
                return {keyAt(slot), values[slot]};
            } else {
                return {keyAt(slot), {}};
            }
        }

        /// The slot that holds the key, or else the empty slot where it belongs.
        int probe(KeyArg key) const {
            int slot = home(key);
            while (!(keys[slot] == key) && !isFree(slot)) {
                slot = below(slot);
            }
            return slot;
        }

        void moveFrom(Slots& source, int from, int to) {
            keys[to] = std::move(source.keys[from]);
            if constexpr (hasValues) {
                values[to] = std::move(source.values[from]);
            }
        }

        void vacate(int slot) {
            keys[slot] = freeValue;
            if constexpr (hasValues) {
                values[slot] = V{};
            }
        }

        std::unique_ptr<KeySlot[]> keys;
        std::unique_ptr<V[]> values;
        int mask;
        KeySlot freeValue;
    };

    /// The removal-safe walk. It goes once round the slots from just below an empty one, which no probe run crosses,
    /// and looks at a slot again when its entry has gone. So the entry just delivered may be removed.
    class Cursor {
    public:
        explicit Cursor(const HashTable& table) : _slots(table._slots), _slot(table.getLastFreeIndex()) {
            if (!table.isEmpty()) {
                _left = _slots->count();
                seek();
            }
        }

        const Entry& entry() const { return _entry; }
        bool operator==(std::default_sentinel_t) const { return _left == 0; }

        Cursor& operator++() {
            if (_slots->isFree(_slot) || _slots->keys[_slot] == _entry.key) {
                seek();
            } else {
                _entry = _slots->entryAt(_slot);
            }
            return *this;
        }

    private:
        void seek() {
            while (--_left > 0) {
                _slot = _slots->below(_slot);
                if (!_slots->isFree(_slot)) {
                    _entry = _slots->entryAt(_slot);
                    return;
                }
            }
        }

        std::shared_ptr<const Slots> _slots;
        int _slot;
        int _left = 0;
        Entry _entry;
    };

    /// The plain walk: from the top slot down until `stop` yields true. A change is reported after the last slot.
    template <class F>
    void walk(F&& stop) const {
        if (_size == 0) {
            return;
        }
        const auto slots = _slots;
        const unsigned version = _version;
        for (int i = slots->mask; i >= 0; --i) {
            if (!slots->isFree(i) && stop(std::as_const(*slots), i)) {
                return;
            }
        }
        if (version != _version) {
            collections::reportChangeDuringWalk();
        }
    }

    /// Long-keyed maps, and the int and char sets, word it in their own way.
    static void reportFullCircle() {
        if constexpr (std::is_same_v<Keys, PrimitiveKeys<int64_t>> && hasValues) {
            collections::reportDamagedLongMap();
        } else if constexpr (!hasValues && (std::is_same_v<Keys, PrimitiveKeys<int>> ||
                                            std::is_same_v<Keys, PrimitiveKeys<char16_t>>)) {
            collections::noteDamagedSet();
        } else {
            collections::reportDamagedTable();
        }
    }

    /// False, after a report, for a key that this kind of table cannot hold.
    static bool checkKey([[maybe_unused]] KeyArg key) {
        if constexpr (!Keys::movableMarker) {
            if (KeySlot{} == key) {
                collections::reportEmptyKey();
                return false;
            }
        }
        return true;
    }

    /// Stores a new key and gives -1, taking `value`; or gives the slot of the existing key and changes nothing.
    int insert(KeyArg key, [[maybe_unused]] V& value) {
        if (!_slots) [[unlikely]] {
            _slots = std::make_shared<Slots>(_capacity, KeySlot{});
        }
        if constexpr (Keys::movableMarker) {
            if (_slots->isMarker(key)) [[unlikely]] {
                changeFree();
            }
        }
        const int slot = _slots->probe(key);
        if (!_slots->isFree(slot)) {
            return slot;
        }
        _slots->keys[slot] = Keys::toSlot(key);
        if constexpr (hasValues) {
            _slots->values[slot] = std::move(value);
        }
        forgetLayout();
        if (++_size > _capacity) [[unlikely]] {
            rehash(_capacity * 2);
        }
        return -1;
    }

    /// Closes the gap at `removed` by moving up every later entry of the run that stays reachable from its home slot.
    void removeAt(int removed) {
        Slots& slots = *_slots;
        int hole = removed;
        for (int j = slots.below(hole); !slots.isFree(j); j = slots.below(j)) {
            if (j == removed) [[unlikely]] {
                reportFullCircle();
                break;
            }
            if (((slots.home(slots.keyAt(j)) - j) & slots.mask) >= ((hole - j) & slots.mask)) {
                slots.moveFrom(slots, j, hole);
                hole = j;
            }
        }
        slots.vacate(hole);
        --_size;
        forgetLayout();
    }

    /// Makes a new table hold the keys of `other` in the same slots, with their values unless it is a set.
    template <class W>
    void copyLayout(const HashTable<Keys, W>& other) {
        if (other.isEmpty()) {
            return;
        }
        _slots = std::make_shared<Slots>(other._capacity, other._slots->freeValue);
        std::copy_n(other._slots->keys.get(), _slots->count(), _slots->keys.get());
        if constexpr (hasValues) {
            std::copy_n(other._slots->values.get(), _slots->count(), _slots->values.get());
        }
        _size = other._size;
        _capacity = other._capacity;
    }

    SList<Key> sortedKeys() const {
        SList<Key> keys(_size);
        walk([&](const Slots& slots, int i) {
            keys.add(slots.keyAt(i));
            return false;
        });
        keys.sort();
        return keys;
    }

    std::shared_ptr<Slots> _slots;  ///< Empty until the first insertion, so that an unused table costs no allocation.

private:
    void swap(HashTable& other) noexcept {
        std::swap(static_cast<BaseHash&>(*this), static_cast<BaseHash&>(other));
        _slots.swap(other._slots);
    }

    void rehash(int capacity) {
        if (_slots) {
            // A running walk keeps the old slots, so it must find them whole.
            if constexpr (std::is_copy_assignable_v<V>) {
                if (_slots.use_count() > 1) {
                    HashTable copy(*this);
                    _slots = copy._slots ? copy._slots : std::make_shared<Slots>(_capacity, _slots->freeValue);
                }
            }
            auto fresh = std::make_shared<Slots>(capacity, _slots->freeValue);
            moveEntries(*_slots, *fresh);
            _slots = std::move(fresh);
        }
        _capacity = capacity;
        forgetLayout();
    }

    static void moveEntries(Slots& from, Slots& to) {
        for (int i = from.mask; i >= 0; --i) {
            if (!from.isFree(i)) {
                int slot = to.home(from.keyAt(i));
                while (!to.isFree(slot)) {
                    slot = to.below(slot);
                }
                to.moveFrom(from, i, slot);
            }
        }
    }

    Key findNewFreeOrRemoved() const {
        for (;;) {
            const auto candidate = static_cast<Key>(collections::drawMarker());
            if (!_slots->isMarker(candidate) && index(candidate) < 0) {
                return candidate;
            }
        }
    }

    void changeFree() {
        const Key marker = findNewFreeOrRemoved();
        std::replace(_slots->keys.get(), _slots->keys.get() + _slots->count(), _slots->freeValue, marker);
        _slots->freeValue = marker;
    }
};

}  // namespace VornaEngine
