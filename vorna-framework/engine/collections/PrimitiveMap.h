/*
 * Names the `HashMap` types with primitive keys; they can hold any key because the table picks a
 * new empty-slot marker when a key equals the current one.
 */
#pragma once

#include "vorna-framework/engine/collections/HashMap.h"

namespace VornaEngine {

/// Takes every int, long or char as a key.
template <class K, class V>
using PrimitiveMap = HashMap<PrimitiveKeys<K>, V>;

template <class V>
using IntObjectMap = PrimitiveMap<int, V>;
// Damage found during a removal is reported through `reportDamagedLongMap` for these keys.
template <class V>
using LongObjectMap = PrimitiveMap<int64_t, V>;
template <class V>
using CharObjectMap = PrimitiveMap<char16_t, V>;

using IntIntMap = PrimitiveMap<int, int>;
using IntBooleanMap = PrimitiveMap<int, bool>;
using IntFloatMap = PrimitiveMap<int, float>;
using IntLongMap = PrimitiveMap<int, int64_t>;
using LongIntMap = PrimitiveMap<int64_t, int>;
using LongLongMap = PrimitiveMap<int64_t, int64_t>;

}  // namespace VornaEngine
