#pragma once

// Every map of the framework. Their operations are those of `HashMap`.

#include "vorna-framework/engine/collections/PrimitiveMap.h"

namespace VornaEngine {

/// Refuses the default value of `K` (0, an empty reference) as a key; the empty text is an ordinary key.
template <class K, class V>
using SMap = HashMap<ObjectKeys<K>, V>;

using StringIntMap = SMap<std::string, int>;

}  // namespace VornaEngine
