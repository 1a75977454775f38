#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace platform {

/// Two's-complement arithmetic, for the places where overflow is part of the rule.
template <std::integral T>
constexpr T wrapAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

template <std::integral T>
constexpr T wrapSub(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

template <std::integral T>
constexpr T wrapMul(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

/// Drops the fraction. A value out of range gives the nearest limit, and NaN gives 0.
template <std::integral T>
constexpr T truncateTo(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

constexpr int toInt(double value) { return truncateTo<int>(value); }
constexpr int64_t toLong(double value) { return truncateTo<int64_t>(value); }

}  // namespace platform
