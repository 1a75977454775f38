#pragma once

#include "vorna-framework/engine/collections/SList.h"

namespace VornaEngine {

/// A double-ended queue over a ring whose capacity doubles from 4. Reading an empty queue gives the default value.
/// A new queue has `FirstCapacity` slots, which it allocates at its first write; the primitive queues start with none
/// and take 4 at the first write.
template <class V, int FirstCapacity = collections::minCapacity>
class SQueue {
public:
    using value_type = V;

    /// Yields copies of the items that the queue held when the loop began, from head to tail.
    struct ForEachIterator {
        const SQueue* queue;
        int index;
        int count;

        const V operator*() const { return queue->get(index); }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= std::min(count, queue->size()); }
    };

    SQueue() = default;
    explicit SQueue(int capacity)
        : _values(collections::countCapacity(capacity)), _capacity(collections::countCapacity(capacity)) {}
    SQueue(const SQueue&) = default;
    SQueue(SQueue&& other) noexcept
        : _values(std::move(other._values)),
          _capacity(std::exchange(other._capacity, FirstCapacity)),
          _start(std::exchange(other._start, 0)),
          _size(std::exchange(other._size, 0)),
          _defaultValue(other._defaultValue) {}  // NOLINT(performance-move-constructor-init): both keep it
    ~SQueue() = default;

    SQueue& operator=(SQueue other) noexcept {
        swap(other);
        return *this;
    }

    int size() const { return _size; }
    int length() const { return _size; }
    int Count() const { return _size; }
    bool isEmpty() const { return _size == 0; }
    int capacity() const { return _capacity; }

    int getMark() const { return capacity() - 1; }
    int getStart() const { return _start; }
    int getEnd() const { return slotOf(_size); }
    /// The ring; empty until the first write.
    const std::vector<V>& getValues() const { return _values; }

    /// What `poll` gives for an empty queue.
    const V& getDefaultValue() const { return _defaultValue; }
    void setDefaultValue(V value) { _defaultValue = std::move(value); }

    bool offer(V value) {
        makeRoom();
        _values[slotOf(_size++)] = std::move(value);
        return true;
    }

    void add(V value) { offer(std::move(value)); }

    bool unshift(V value) {
        makeRoom();
        _start = slotOf(-1);
        _values[_start] = std::move(value);
        ++_size;
        return true;
    }

    const V get(int index) const {
        if (index < 0) {
            collections::throwBadIndex(index, _size);
        }
        return index < _size ? _values[slotOf(index)] : V{};
    }

    const V peek() const { return get(0); }
    const V tail() const { return get(std::max(_size - 1, 0)); }

    /// Takes the head.
    V poll() {
        if (isEmpty()) {
            return _defaultValue;
        }
        --_size;
        return take(std::exchange(_start, slotOf(1)));
    }

    /// Takes the tail.
    V pop() { return isEmpty() ? V{} : take(slotOf(--_size)); }

    void removeFront(int count) {
        for (int left = checkCount(count); left > 0; --left) {
            poll();
        }
    }

    void removeBack(int count) {
        for (int left = checkCount(count); left > 0; --left) {
            pop();
        }
    }

    void clear() {
        removeBack(_size);
        _start = 0;
    }

    /// Empties the queue and gives its storage back.
    void reset() {
        clear();
        _values = std::vector<V>();
        _capacity = FirstCapacity;
    }

    void ensureCapacity(int wanted) {
        if (capacity() < wanted) {
            remake(collections::countCapacity(wanted));
        }
    }

    /// An empty queue gives its storage back, as `reset` does; a primitive one then holds no slots at all.
    void shrink() {
        if (isEmpty()) {
            if (capacity() > collections::minCapacity) reset();
            _start = 0;
        } else if (collections::countCapacity(_size) < capacity()) {
            remake(collections::countCapacity(_size));
        }
    }

    SList<V> toList() const {
        SList<V> list(_size);
        forEach([&](const V& value) { list.add(value); });
        return list;
    }

    template <class F>
    void forEach(F&& consumer) const {
        for (const V& value : *this) {
            consumer(value);
        }
    }

    ForEachIterator begin() const { return {this, 0, _size}; }
    std::default_sentinel_t end() const { return {}; }

private:
    int slotOf(int index) const { return (_start + index) & getMark(); }

    /// Room for one more item: the storage of a new queue, or a ring twice as large when this one is full.
    void makeRoom() {
        if (_size == capacity()) {
            remake(collections::countCapacity(_size + 1));
        } else if (_values.empty()) {
            _values.resize(capacity());
        }
    }

    V take(int slot) {
        V value = std::move(_values[slot]);
        _values[slot] = V{};
        return value;
    }

    /// How many items a removal of `count` takes: none, after a report, when there are fewer.
    int checkCount(int count) const {
        if (count > _size && !isEmpty()) {
            collections::reportIndexOutOfBound();
        }
        return count > _size ? 0 : count;
    }

    void remake(int capacity) {
        std::vector<V> values(capacity);
        for (int i = 0; i < _size; ++i) {
            values[i] = take(slotOf(i));
        }
        _values = std::move(values);
        _capacity = capacity;
        _start = 0;
    }

    void swap(SQueue& other) noexcept {
        std::swap(_values, other._values);
        std::swap(_capacity, other._capacity);
        std::swap(_start, other._start);
        std::swap(_size, other._size);
        std::swap(_defaultValue, other._defaultValue);
    }

    std::vector<V> _values;
    int _capacity = FirstCapacity;
    int _start = 0;
    int _size = 0;
    V _defaultValue{};
};

using IntQueue = SQueue<int, 0>;
using LongQueue = SQueue<int64_t, 0>;

}  // namespace VornaEngine
