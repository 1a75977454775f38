#pragma once

#include <algorithm>

#include "vorna-framework/engine/core/Ctrl.h"

namespace VornaEngine {

/// Maps a number to the object of the section that it falls in.
template <class T>
class SectionTool {
public:
    /// A `min` of -1 leaves the first section open below, and a `max` of -1 the last one open above.
    void put(int min, int max, T obj) { _list.push_back({min, max, std::move(obj)}); }

    /// Call once, after the last `put`. A gap between two sections is reported; where they overlap, the later wins.
    void make() {
        if (_list.empty()) return Ctrl::errorLog("SectionTool不能没有数据");
        std::ranges::stable_sort(_list, {}, &SectionObj::min);
        _leftFree = _list.front().min == Open;
        if (_leftFree) _list.front().min = 0;
        if (_list.back().max == Open) _list.back().max = INT32_MAX;
        for (size_t i = 1; i < _list.size(); ++i) {
            if (_list[i - 1].max < _list[i].min) Ctrl::throwError("配置表错误,max比min小2");
        }
    }

    /// A default `T` outside all sections. Only the last section includes its `max`.
    T get(int key) const {
        if (_list.empty() || key > _list.back().max) return T();
        const auto above = std::ranges::upper_bound(_list, key, {}, &SectionObj::min);
        if (above != _list.begin()) return std::prev(above)->obj;
        return _leftFree ? above->obj : T();
    }

private:
    static constexpr int Open = -1;

    struct SectionObj {
        int min;
        int max;
        T obj;
    };

    std::vector<SectionObj> _list;
    bool _leftFree = false;
};

}  // namespace VornaEngine
