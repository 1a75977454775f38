/*
 * Checks which of the player's kungfus is set against each enemy kungfu, with a small table
 * installed in place of the game's own. The table gives each kungfu a kind, the kinds that it
 * counters and a stage, and the cases then name the enemies and the five slots expected in return.
 */
#include "vorna-game/combat/loadout/CounterAssignment.h"

#include <gtest/gtest.h>

#include "tools/tables/Tables.h"
#include "vorna-system/kungfu/MartialSystem.h"

namespace Vorna {
namespace {

/// Each kungfu is a kind of its own. A to C are the player's.
enum : int { None = -1, A = 1, B, C, FearsA, FearsAB, AlsoFearsAB, BeatsB, Harmless };

// A row's pin lists the kinds that it counters: A counters 4, 5 and 6, B counters 5 and 6, and 7
// counters B. The stages of A, B and C are 3, 5 and 4, so B wins where nothing but the stage
// decides.
constexpr std::string_view Kungfus = R"(
[KungfuType]
for kind in 1..8
id = kind
pin = [[4, 5, 6], [5, 6], [], [], [], [], [2], []][kind - 1]

[Kungfu]
for kind in 1..8
id = kind
type = kind
stage = [3, 5, 4, 1, 1, 1, 1, 1][kind - 1]
goldunlock = 1, 1
)";

TEST(CounterAssignment, AnswersEachEnemyKungfuWithTheBestThatIsLeft) {
    tables::Tables::fromText(std::string(Kungfus)).install();
    GPlayer::data = make<PlayerData>();
    GPlayer::data->martial = make<SDMartialData>();
    MartialSystemUtils::_initkungfu();

    // Slot i answers enemy i, kungfus left over fill the slots behind, and None marks an empty
    // one. Against BeatsB, C with stage 4 goes before B with stage 5, because B is countered.
    const struct {
        const char* why;
        std::vector<int> enemy, slots;
    } cases[] = {
        {"a sole counter is served first", {FearsA, FearsAB}, {A, B, C, None, None}},
        {"whichever comes first", {FearsAB, FearsA}, {B, A, C, None, None}},
        {"the last of a contest takes the higher stage", {FearsAB, AlsoFearsAB}, {A, B, C, None, None}},
        {"a neutral kungfu beats a higher one that is countered", {BeatsB}, {C, A, B, None, None}},
        {"counters are not spent on the uncountered", {FearsAB, Harmless}, {B, C, A, None, None}},
        {"too few to answer all", {Harmless, BeatsB, FearsA, FearsAB}, {C, None, A, B, None}},
        {"no enemy kungfu", {}, {A, B, C, None, None}},
    };
    for (const auto& each : cases) EXPECT_EQ(assignCounters({A, B, C}, each.enemy), each.slots) << each.why;
}

}  // namespace
}  // namespace Vorna
