#pragma once

#include "vorna-framework/engine/core/Prelude.h"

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

}  // namespace VornaEngine
