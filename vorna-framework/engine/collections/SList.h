#pragma once

#include "vorna-framework/engine/collections/CollectionSupport.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace VornaEngine {

/// A position in a list. It holds an index and not an address, so a loop survives growth, and it ends early when the
/// list has become shorter.
template <class Store>
class ListIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = typename Store::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = decltype(std::declval<Store&>()[0]);
    using pointer = std::remove_reference_t<reference>*;

    ListIterator() = default;
    ListIterator(Store* store, difference_type index) : _store(store), _index(index) {}

    reference operator*() const { return _store->at(static_cast<size_t>(_index)); }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type offset) const { return *(*this + offset); }

    ListIterator& operator+=(difference_type offset) {
        _index += offset;
        return *this;
    }
    ListIterator& operator-=(difference_type offset) { return *this += -offset; }
    ListIterator& operator++() { return *this += 1; }
    ListIterator& operator--() { return *this -= 1; }
    ListIterator operator++(int) { return std::exchange(*this, *this + 1); }
    ListIterator operator--(int) { return std::exchange(*this, *this - 1); }

    friend ListIterator operator+(ListIterator it, difference_type offset) { return it += offset; }
    friend ListIterator operator+(difference_type offset, ListIterator it) { return it += offset; }
    friend ListIterator operator-(ListIterator it, difference_type offset) { return it -= offset; }
    difference_type operator-(const ListIterator& other) const { return _index - other._index; }

    bool operator==(const ListIterator& other) const { return clamped() == other.clamped(); }
    std::strong_ordering operator<=>(const ListIterator& other) const { return clamped() <=> other.clamped(); }

private:
    difference_type clamped() const { return _store ? std::min(_index, std::ssize(*_store)) : 0; }

    Store* _store = nullptr;
    difference_type _index = 0;
};

/// A growable array whose capacity doubles from 4; nothing is allocated before the first element.
///
/// `get` and the callback walks give constant copies; `[]` and range-for give the stored element. A walk does not
/// visit elements that are added while it runs.
template <class V>
class SList {
    using Store = std::vector<V>;

public:
    using value_type = V;
    using iterator = ListIterator<Store>;
    using const_iterator = ListIterator<const Store>;

    SList() = default;
    explicit SList(int capacity) { _values.reserve(countCapacity(capacity)); }
    SList(std::initializer_list<V> values) : _values(values) {}
    explicit SList(Store values) : _values(std::move(values)) {}

    static constexpr int countCapacity(int capacity) { return collections::countCapacity(capacity); }

    int size() const { return static_cast<int>(_values.size()); }
    int length() const { return size(); }
    int Count() const { return size(); }
    bool isEmpty() const { return _values.empty(); }
    int capacity() const { return static_cast<int>(_values.capacity()); }

    const Store& getValues() const { return _values; }
    Store getArr() const { return _values; }
    Store toArray() const { return _values; }
    Store toNatureList() const { return _values; }
    SList clone() const { return *this; }

    /// Copies the elements over the front of `target`, which must be long enough.
    void fillArray(Store& target) const {
        if (target.size() < _values.size()) {
            collections::throwBadIndex(size() - 1, static_cast<int>(target.size()));
        }
        std::copy(_values.begin(), _values.end(), target.begin());
    }

    const V get(int index) const { return checkIndex(index) ? _values[index] : V{}; }
    const V justGet(int index) const { return _values.at(index); }
    const V getLast() const { return isEmpty() ? V{} : _values.back(); }

    void set(int index, V value) {
        if (checkIndex(index)) {
            _values[index] = std::move(value);
        }
    }

    decltype(auto) operator[](int index) {
        checkIndex(index);
        return _values.at(index);
    }
    decltype(auto) operator[](int index) const {
        checkIndex(index);
        return _values.at(index);
    }

    void add(V value) {
        ensureCapacity(size() + 1);
        _values.push_back(std::move(value));
    }

    void add2(V first, V second) {
        add(std::move(first));
        add(std::move(second));
    }

    void add3(V first, V second, V third) {
        add2(std::move(first), std::move(second));
        add(std::move(third));
    }

    void addAll(const SList& list) { addAll(list._values); }
    void addArr(const Store& values) { addAll(values); }
    void addAll(const Store& values) {
        const size_t count = values.size();
        ensureCapacity(size() + static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {  // By index, because `values` may be this list's own store.
            _values.push_back(values[i]);
        }
    }

    void unshift(V value) { insert(0, std::move(value)); }

    /// An offset at or past the end appends.
    void insert(int offset, V value) {
        if (offset < 0) {
            collections::throwBadIndex(offset, size());
        }
        ensureCapacity(size() + 1);
        _values.insert(_values.begin() + std::min(offset, size()), std::move(value));
    }

    /// Removes by position and gives the element; an empty list gives the default value.
    V remove(int index) {
        if (isEmpty()) {
            return V{};
        }
        V value = std::move(_values.at(index));
        _values.erase(_values.begin() + index);
        return value;
    }

    V shift() { return remove(0); }
    V pop() { return remove(size() - 1); }

    bool removeObj(const V& value) {
        const int index = indexOf(value);
        if (index >= 0) {
            remove(index);
        }
        return index >= 0;
    }

    /// Removes [from, end); false, with nothing done, when that range is empty or ends past the list.
    bool removeRange(int from, int end) {
        if (isEmpty() || from >= end || end > size()) {
            return false;
        }
        if (from < 0) {
            collections::throwBadIndex(from, size());
        }
        _values.erase(_values.begin() + from, _values.begin() + end);
        return true;
    }

    /// A copy of [from, end), both held within the list.
    SList subList(int from, int end) const {
        from = std::max(from, 0);
        end = std::min(end, size());
        if (end < from) {
            collections::reportBadRange(from, end);
            return {};
        }
        return SList(Store(_values.begin() + from, _values.begin() + end));
    }

    bool contains(const V& value) const { return indexOf(value) >= 0; }
    int indexOf(const V& value) const { return indexOf(0, value); }
    int lastIndexOf(const V& value) const { return lastIndexOf(size() - 1, value); }

    int indexOf(int offset, const V& value) const {
        for (int i = offset; i < size(); ++i) {
            if (_values.at(i) == value) {
                return i;
            }
        }
        return -1;
    }

    int lastIndexOf(int offset, const V& value) const {
        for (int i = std::min(offset, size() - 1); i >= 0; --i) {
            if (_values[i] == value) {
                return i;
            }
        }
        return -1;
    }

    void clear() { _values.clear(); }
    void justClearSize() { clear(); }

    /// Empties the list and gives its storage back.
    void reset() { _values = Store(); }

    void ensureCapacity(int wanted) {
        if (capacity() < wanted) {
            _values.reserve(countCapacity(wanted));
        }
    }

    void shrink() {
        if (countCapacity(size()) < capacity()) {
            SList smaller(size());
            std::move(_values.begin(), _values.end(), std::back_inserter(smaller._values));
            *this = std::move(smaller);
        }
    }

    void setLength(int length) {
        ensureCapacity(length);
        _values.resize(length);
    }

    void ensureLength(int length) { setLength(std::max(length, size())); }
    void growSize(int length) { ensureLength(length); }
    void cutToLength(int length) { setLength(std::min(length, size())); }

    /// Equal elements keep their order, so that a sort gives the same result everywhere.
    void sort() { std::stable_sort(_values.begin(), _values.end()); }

    /// `compare(a, b)` gives a negative, zero or positive number, or a bool that says "a comes first".
    template <class F>
    void sort(F&& compare) {
        std::stable_sort(_values.begin(), _values.end(), [&](const V& a, const V& b) {
            if constexpr (std::is_same_v<decltype(compare(a, b)), bool>) {
                return compare(a, b);
            } else {
                return compare(a, b) < 0;
            }
        });
    }

    /// Walks until `predicate` holds.
    template <class F>
    void some(F&& predicate) const {
        for (int i = 0, count = size(); i < count && i < size(); ++i) {
            const V value = _values[i];
            if (predicate(value)) {
                return;
            }
        }
    }

    template <class F>
    void forEach(F&& consumer) const {
        some([&](const V& value) {
            consumer(value);
            return false;
        });
    }

    template <class F>
    void reverseForEach(F&& consumer) const {
        for (int i = size() - 1; i >= 0; i = std::min(i, size()) - 1) {
            const V value = _values[i];
            consumer(value);
        }
    }

    template <class F>
    void forEachAndClear(F&& consumer) {
        forEach(consumer);
        clear();
    }

    iterator begin() { return {&_values, 0}; }
    iterator end() { return {&_values, size()}; }
    const_iterator begin() const { return {&_values, 0}; }
    const_iterator end() const { return {&_values, size()}; }

    bool operator==(const SList& other) const { return _values == other._values; }

private:
    bool checkIndex(int index) const {
        if (index < 0) {
            collections::throwBadIndex(index, size());
        }
        if (index >= size()) {
            collections::reportIndexOutOfBound();
        }
        return index < size();
    }

    Store _values;
};

using IntList = SList<int>;
using LongList = SList<int64_t>;
using CharList = SList<char16_t>;

/// Any list, for code that serialises them.
template <class T>
concept ISList = std::is_base_of_v<SList<typename T::value_type>, T>;

}  // namespace VornaEngine
