#pragma once

#include "vorna-framework/engine/core/Prelude.h"

#include <memory>
#include <unordered_map>

namespace VornaEngine {

/// Counts objects without keeping them alive.
template <class T>
class WeakReferenceDic {
public:
    /// Adding an object twice holds it twice.
    void add(const Ref<T>& value) { _dic.emplace_back(value); }

    /// Drops the references whose object has gone.
    void check() {
        std::erase_if(_dic, [](const Weak<T>& reference) { return !reference; });
    }

    /// Includes the dead references until the next `check`.
    int size() const { return static_cast<int>(_dic.size()); }

private:
    std::vector<Weak<T>> _dic;
};

/// A table from one type to another, made by the owner that needs it; none at construction.
template <class T, class K>
class TypeContainer {
protected:
    std::unique_ptr<std::unordered_map<T, K>> _typeDict;
};

}  // namespace VornaEngine
