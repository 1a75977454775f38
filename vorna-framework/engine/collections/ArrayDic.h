#pragma once

#include "vorna-framework/engine/collections/CollectionSupport.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace VornaEngine {

/// A dense table of references or callbacks by id: the entry of id `i` is `list[i - offSet]`.
template <class T>
struct ArrayDic {
    int offSet = 0;
    std::vector<T> list;

    /// Empty for an id outside the table.
    T get(int key) const {
        const int64_t position = int64_t{key} - offSet;
        return position >= 0 && position < std::ssize(list) ? list[position] : T{};
    }

    /// Widens the table to cover both ranges; the entries that `dic` has replace those here.
    void addDic(const ArrayDic& dic) {
        if (dic.list.empty()) {
            return;
        }
        if (list.empty()) {
            offSet = dic.offSet;
        }
        const int start = std::min(offSet, dic.offSet);
        const int end = std::max(endId(), dic.endId());
        list.insert(list.begin(), offSet - start, T{});
        list.resize(end - start);
        offSet = start;
        for (int id = dic.offSet; id < dic.endId(); ++id) {
            if (T entry = dic.get(id); !collections::isDefault(entry)) {
                list[id - start] = std::move(entry);
            }
        }
    }

    /// Stores one entry, widening the table as needed.
    void put(int key, T entry) { addDic({key, {std::move(entry)}}); }

private:
    int endId() const { return offSet + static_cast<int>(list.size()); }
};

}  // namespace VornaEngine
