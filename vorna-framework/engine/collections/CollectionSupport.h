#pragma once

#include <bit>
#include <type_traits>

/// What every collection shares. The reports are out of line so that the templates need no logging header.
namespace VornaEngine::collections {

inline constexpr int minCapacity = 4;

/// The smallest power of two that holds `count` entries, and at least `minCapacity`.
constexpr int countCapacity(int count) {
    return count <= minCapacity ? minCapacity : static_cast<int>(std::bit_ceil(static_cast<unsigned>(count)));
}

/// Whether a value stands for "nothing": zero, false, or an empty reference.
template <class V>
bool isDefault(const V& value) {
    if constexpr (std::is_scalar_v<V>) {
        return value == V{};
    } else if constexpr (std::is_constructible_v<bool, const V&>) {
        return !static_cast<bool>(value);
    } else {
        return false;
    }
}

// Each report logs an error, and raises it while the `needError` setting is on.
void reportEmptyKey();
void reportChangeDuringWalk();
/// A removal that went once round a table without finding an empty slot; the text differs by kind of table.
void reportDamagedTable();
void reportDamagedLongMap();
void noteDamagedSet();
void reportIndexOutOfBound();
void reportBadRange(int from, int end);

/// Always throws: for accesses that have no neutral result.
[[noreturn]] void throwBadIndex(int index, int size);

/// A non-negative draw from the framework's shared generator.
int drawMarker();

}  // namespace VornaEngine::collections
