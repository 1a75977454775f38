#pragma once

#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

struct TriggerList;
struct TriggerMap;
struct TriggerSet;

/// What a trigger's expression gives: none, or a value that keeps the kind it was made with.
class TriggerValue {
public:
    struct Hash {
        size_t operator()(const TriggerValue& value) const { return std::hash<Held>()(value._held); }
    };

    TriggerValue() = default;
    template <class T>
    requires(!std::is_same_v<T, TriggerValue>) TriggerValue(T value) : _held(std::move(value)) {}
    /// An empty reference is none.
    template <class T>
    TriggerValue(Ref<T> object) {
        if (object) _held = std::move(object);
    }

    bool isNone() const { return std::holds_alternative<std::monostate>(_held); }
    /// Throws for a value of another kind: an int is not a long.
    template <class T>
    const T& as() const {
        return std::get<T>(_held);
    }
    /// The same, but none gives the kind's neutral value.
    template <class T>
    T orNeutral() const {
        return isNone() ? T() : as<T>();
    }

    /// Of the same kind and value. Collections equal only themselves, and NaN equals NaN.
    bool operator==(const TriggerValue& other) const {
        return _held == other._held || (_held != _held && other._held != other._held);
    }

private:
    using Held = std::variant<std::monostate, bool, int, float, int64_t, std::string, Ref<TriggerList>, Ref<TriggerMap>,
                              Ref<TriggerSet>, Ref<Object>>;
    Held _held;
};

struct TriggerList : std::vector<TriggerValue> {};
struct TriggerMap : std::unordered_map<TriggerValue, TriggerValue, TriggerValue::Hash> {};
struct TriggerSet : std::unordered_set<TriggerValue, TriggerValue::Hash> {};
using TriggerVariables = std::unordered_map<std::string, TriggerValue>;

}  // namespace Vorna
