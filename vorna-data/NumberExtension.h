#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vorna-framework/engine/core/BigInteger.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// Big numbers as the save holds them and as the screens show them.
struct NumberExtension {
    /// 0 for text that is empty or not a whole number.
    static BigInteger fromStr(std::string_view str);
    /// Decimal digits; zero is the empty text.
    static std::string toStr(const BigInteger& value);

    /// "999", "1.99K", "123.45M", "1AA". Digits are cut, never rounded.
    static std::string ToLargeNum(const BigInteger& value);
    static std::string ToLargeNum(int value);
    static std::string ToLargeNum(int64_t value);
    static std::string ToLargeNum(float value);
    static std::string ToLargeNum(double value);

    /// The short form of a whole number's decimal text.
    static std::string GetToLargeNum(std::string_view str);
    /// The unit of 1000^(index + 1): K, M, B, T, then AA, AB and so on.
    static std::string toLargeNumSign(int index);
};

}  // namespace Vorna
