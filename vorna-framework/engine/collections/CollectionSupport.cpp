/*
 * Defines the reports that the collection templates call; most pass a fixed message to
 * Ctrl::throwError, while noteDamagedSet only prints.
 */
#include "vorna-framework/engine/collections/CollectionSupport.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/MathUtils.h"

#include <fmt/core.h>

#include <stdexcept>

namespace VornaEngine::collections {

void reportEmptyKey() { Ctrl::throwError("key不能为空"); }

void reportChangeDuringWalk() { Ctrl::throwError("ForeachModificationException"); }

void reportDamagedTable() { Ctrl::throwError("ConcurrentModificationException"); }

void reportDamagedLongMap() { Ctrl::throwError("不能在遍历中删除"); }

void noteDamagedSet() { Ctrl::print("遍历中删除"); }

void reportIndexOutOfBound() { Ctrl::throwError("indexOutOfBound"); }

void reportBadRange(int from, int end) { Ctrl::throwError("subList,数据非法", from, end); }

// Throws by itself and not through Ctrl, since a caller such as HashMap::ensure would dereference
// a null pointer if this returned.
void throwBadIndex(int index, int size) {
    throw std::out_of_range(fmt::format("index {} is outside a collection of {}", index, size));
}

int drawMarker() { return MathUtils::randomInt(); }

}  // namespace VornaEngine::collections
