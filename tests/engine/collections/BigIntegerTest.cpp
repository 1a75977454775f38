/*
 * Checks decimal parsing, arithmetic and narrowing of an integer type that is not bound to a
 * machine width. The 401-digit value lies far outside the built-in types, so converting it shows
 * what happens at their limits.
 */
#include <gtest/gtest.h>

#include "vorna-framework/engine/core/BigInteger.h"

namespace {

using VornaEngine::BigInteger;

TEST(BigInteger, ParsesOnlyWholeDecimalNumbers) {
    EXPECT_EQ(BigInteger::parse(" -0012 "), -12);
    EXPECT_EQ(BigInteger::parse("+1000000000000000000000000000000"), BigInteger::pow(10, 30));
    for (const char* text : {"", " ", "-", "1 2", "1.0", "0x10", "--1", "1e3"}) {
        EXPECT_FALSE(BigInteger::tryParse(text)) << text;
    }
}

TEST(BigInteger, DivisionCutsTowardZeroAndNarrowingStopsAtTheLimits) {
    const BigInteger huge = BigInteger::pow(10, 400);
    EXPECT_EQ(((huge + 7) * 3 - huge * 3).toString(), "21");
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(BigInteger(-7) % 2, -1);
    EXPECT_EQ(BigInteger(-2.9), -2);
    EXPECT_THROW(huge / 0, std::domain_error);
    EXPECT_THROW(BigInteger(std::nan("")), std::domain_error);
    EXPECT_TRUE(-huge < INT64_MIN && huge > UINT64_MAX);
    // Integer targets clamp to the nearer end of their range, and floating-point ones stay finite
    // although 10^400 exceeds their largest values.
    EXPECT_EQ(huge.toInt(), INT_MAX);
    EXPECT_EQ((-huge).toLong(), INT64_MIN);
    EXPECT_TRUE(std::isfinite(huge.toDouble()) && std::isfinite(huge.toFloat()));
}

}  // namespace
