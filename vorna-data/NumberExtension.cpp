/*
 * Shortens numbers for display by working on their decimal text, so a BigInteger of any length
 * takes the same path as an int.
 */
#include "vorna-data/NumberExtension.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Vorna {
namespace {

constexpr int plainLimit = 1000;
constexpr std::array<std::string_view, 4> firstUnits = {"K", "M", "B", "T"};

template <std::floating_point T>
std::string floatText(T value) {
    // Below 1000 the fraction is kept, as in "999.5". From there on the value is rounded to a
    // whole number first, since GetToLargeNum expects digits alone: 1999.6 becomes "2000", then
    // "2K".
    if (!std::isfinite(value) || std::abs(value) < plainLimit) return fmt::format("{}", value);
    return NumberExtension::GetToLargeNum(fmt::format("{:.0f}", std::round(value)));
}

}  // namespace

BigInteger NumberExtension::fromStr(std::string_view str) { return BigInteger::tryParse(str).value_or(0); }

std::string NumberExtension::toStr(const BigInteger& value) { return value.isZero() ? "" : value.toString(); }

// Uses toString and not toStr, which would show zero as an empty text.
std::string NumberExtension::ToLargeNum(const BigInteger& value) { return GetToLargeNum(value.toString()); }

std::string NumberExtension::ToLargeNum(int value) { return GetToLargeNum(std::to_string(value)); }

std::string NumberExtension::ToLargeNum(int64_t value) { return GetToLargeNum(std::to_string(value)); }

std::string NumberExtension::ToLargeNum(float value) { return floatText(value); }

std::string NumberExtension::ToLargeNum(double value) { return floatText(value); }

std::string NumberExtension::GetToLargeNum(std::string_view str) {
    const size_t sign = str.starts_with('-') ? 1 : 0;
    const size_t digits = str.size() - sign;
    if (digits < 4) return std::string(str);

    // One to three digits stay before the point. "1234567" has 7 digits, so the point falls after
    // 1 and the unit index is 1: "1.23M". "-12050" gives "-12.05K".
    const size_t point = sign + (digits - 4) % 3 + 1;
    std::string_view decimals = str.substr(point, 2);
    while (decimals.ends_with('0')) decimals.remove_suffix(1);
    return fmt::format("{}{}{}{}", str.substr(0, point), decimals.empty() ? "" : ".", decimals,
                       toLargeNumSign(static_cast<int>((digits - 4) / 3)));
}

std::string NumberExtension::toLargeNumSign(int index) {
    if (index < std::ssize(firstUnits)) return std::string(firstUnits.at(index));

    constexpr int letters = 26;
    std::string sign;
    // Base 26 with A as zero, padded to two letters: index 4 gives AA, 5 gives AB, 30 gives BA. ZZ
    // is followed by BAA.
    for (int rest = index - static_cast<int>(firstUnits.size()); rest > 0 || sign.size() < 2; rest /= letters) {
        sign.insert(sign.begin(), static_cast<char>('A' + rest % letters));
    }
    return sign;
}

}  // namespace Vorna
