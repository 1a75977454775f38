#pragma once

#include "vorna-framework/engine/collections/CollectionSupport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace VornaEngine {

/// The bookkeeping and the mixers of every hash table.
///
/// The mixers, the downward probing and the growth point fix the order of timers, listeners, configuration rows and
/// JSON members. They must never change.
class BaseHash {
public:
    int size() const { return _size; }
    int length() const { return _size; }
    int Count() const { return _size; }
    bool isEmpty() const { return _size == 0; }
    int capacity() const { return _capacity; }

    static constexpr int countCapacity(int capacity) { return collections::countCapacity(capacity); }

    static constexpr int hashInt(int key) {
        const int h = scramble(static_cast<uint32_t>(key));
        return h ^ (h >> 16);
    }

    static constexpr int hashChar(char16_t key) {
        const int h = scramble(key);
        return h ^ (h >> 10);
    }

    static constexpr int hashLong(int64_t key) {
        auto h = static_cast<int64_t>(static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15U);
        h ^= h >> 32;
        return static_cast<int>(h ^ (h >> 16));
    }

    template <class K>
    static int hashObj(const K& key) {
        const int h = hashCode(key);
        return h ^ (h >> 16);
    }

protected:
    void forgetLayout() {
        ++_version;
        _lastFreeIndex = -1;
    }

    int _size = 0;
    int _capacity = collections::minCapacity;
    unsigned _version = 0;
    mutable int _lastFreeIndex = -1;  ///< The highest empty slot; -1 while it is not known.

private:
    static constexpr int scramble(uint32_t bits) { return static_cast<int>(bits * 0x9E3779B9U); }

    /// 32-bit FNV-1a over the UTF-8 bytes.
    static constexpr int hashText(std::string_view text) {
        uint32_t h = 2166136261U;
        for (const char c : text) {
            h = (h ^ static_cast<uint8_t>(c)) * 16777619U;
        }
        return static_cast<int>(h);
    }

    /// A class is hashed by its own `hashCode()`; a pointer or a reference by the identity of its target.
    template <class K>
    static int hashCode(const K& key) {
        if constexpr (std::is_same_v<K, std::string_view> || std::is_same_v<K, std::string>) {
            return hashText(key);
        } else if constexpr (std::is_same_v<K, char16_t>) {
            return static_cast<int>(key | (static_cast<uint32_t>(key) << 16));
        } else if constexpr (std::is_integral_v<K> && sizeof(K) == sizeof(int64_t)) {
            return static_cast<int>(key ^ (key >> 32));
        } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
            return static_cast<int>(key);
        } else if constexpr (std::is_pointer_v<K>) {
            return hashLong(reinterpret_cast<intptr_t>(key));
        } else if constexpr (requires { key.hashCode(); }) {
            return key.hashCode();
        } else {
            return hashCode(key.get());
        }
    }
};

/// How the int, long and char tables treat keys: every value is legal, because the marker of empty slots moves away.
template <class K>
struct PrimitiveKeys {
    using Key = K;
    using Arg = K;
    using Slot = K;
    static constexpr bool movableMarker = true;

    static int hash(K key) {
        if constexpr (std::is_same_v<K, char16_t>) {
            return BaseHash::hashChar(key);
        } else if constexpr (std::is_same_v<K, int>) {
            return BaseHash::hashInt(key);
        } else {
            return BaseHash::hashLong(key);
        }
    }
    static K keyOf(K slot) { return slot; }
    static K toSlot(K key) { return key; }
};

/// How `SMap` and `SSet` treat keys: the default value (0, an empty reference) marks empty slots and is no legal key.
template <class K>
struct ObjectKeys {
    using Key = K;
    using Arg = const K&;
    using Slot = K;
    static constexpr bool movableMarker = false;

    static int hash(const K& key) { return BaseHash::hashObj(key); }
    static const K& keyOf(const K& slot) { return slot; }
    static K toSlot(const K& key) { return key; }
};

/// An empty slot holds no text at all, so the empty text is an ordinary key.
template <>
struct ObjectKeys<std::string> {
    using Key = std::string;
    using Arg = std::string_view;
    using Slot = std::optional<std::string>;
    static constexpr bool movableMarker = false;

    static int hash(std::string_view key) { return BaseHash::hashObj(key); }
    static const std::string& keyOf(const Slot& slot) { return *slot; }
    static Slot toSlot(std::string_view key) { return std::string(key); }
};

}  // namespace VornaEngine
