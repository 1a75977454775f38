/*
 * Checks that the buff draw returns a row's index by weight, skips the excluded indices, and gives
 * -1 when no row can be drawn.
 */
#include <gtest/gtest.h>

#include "vorna-game/combat/loft/LoftBuffs.h"
#include "vorna-platform/engine/Random.h"

using Vorna::UILouBuffSelectLogic;

TEST(BuffDraw, FollowsTheWeightsOfTheRowsThatAreLeft) {
    const std::vector<std::vector<int>> deck{{11, 1}, {12, 0}, {13, 3}, {14, 0}};
    platform::Random::seed(1);
    std::array<int, 4> draws{};
    for (int i = 0; i < 4000; ++i) ++draws.at(UILouBuffSelectLogic::getRandom(deck, {}));
    // The weights are 1 and 3, so a quarter of 4000 is expected; 120 is over four standard
    // deviations. Rows of weight 0 must not come up.
    EXPECT_NEAR(draws[0], 1000, 120);
    EXPECT_EQ(draws[0] + draws[2], 4000);

    EXPECT_EQ(UILouBuffSelectLogic::getRandom(deck, {2}), 0);
    EXPECT_EQ(UILouBuffSelectLogic::getRandom(deck, {0, 2}), -1);
    EXPECT_EQ(UILouBuffSelectLogic::getRandom({}, {}), -1);
}
