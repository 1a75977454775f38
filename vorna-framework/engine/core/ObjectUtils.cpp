#include "vorna-framework/engine/core/ObjectUtils.h"

#include "vorna-framework/engine/core/DIntData.h"

namespace VornaEngine {

std::vector<bool> ObjectUtils::intArrayToBooleanSet(const std::vector<int>& arr, int length) {
    std::vector<bool> flags(length);
    for (const int index : arr) flags.at(index) = true;
    return flags;
}

IntSet ObjectUtils::intArrayToIntSet(const std::vector<int>& arr) {
    IntSet set;
    set.addAll(arr);
    return set;
}

IntIntMap ObjectUtils::parseIntIntMapByDIntArr(const std::vector<Ref<DIntData>>& arr) {
    IntIntMap map(static_cast<int>(arr.size()));
    for (const Ref<DIntData>& pair : arr) map.put(pair->key, pair->value);
    return map;
}

}  // namespace VornaEngine
