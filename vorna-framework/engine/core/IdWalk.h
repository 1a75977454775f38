#pragma once

#include <utility>
#include <vector>

#include "vorna-framework/engine/collections/SMap.h"

namespace VornaEngine {

/// Walks a map whose visitors add and remove entries at will. The order is the map's own, fixed when the walk starts,
/// and each entry that is still there when its turn comes is visited exactly once.
class IdWalk {
public:
    /// Calls `visit(id, value)` with a copy of the value.
    template <class V, class Visitor>
    void operator()(const IntObjectMap<V>& map, Visitor&& visit) {
        if (map.isEmpty()) return;
        std::vector<int> ids = std::move(_spare);
        ids.clear();
        for (const auto& entry : map.entrySet()) ids.push_back(entry.key);
        for (const int id : ids) {
            if (const V* value = map.find(id)) visit(id, V(*value));
        }
        _spare = std::move(ids);
    }

private:
    /// The last walk's storage, so that a steady frame allocates nothing.
    std::vector<int> _spare;
};

}  // namespace VornaEngine
