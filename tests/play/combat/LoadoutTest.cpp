/*
 * Plays the loadout window from the battle page: it is refused while locked, its slots are filled
 * by dragging, and one tap fills them against the enemy. The checks read both the labels on screen
 * and the list in the save, where -1 marks a slot with no kungfu.
 */
#include "tests/play/combat/Veteran.h"

namespace play {
namespace {

using testing::ElementsAre;

std::string slot(int n) { return "UIBattleSetting/l0/" + std::to_string(n); }
std::string listed(int n) { return "UIBattleSetting/l1/" + std::to_string(n); }
// A list that was not saved yet reads as empty, so the caller need not tell the two apart.
std::vector<int> saved(Game& game) { return game.player()->battle->kongfu.value_or(std::vector<int>()); }

TEST(Loadout, IsRefusedUntilItIsUnlocked) {
    Game game;
    game.startWith(Veteran{.hasLoadout = false}).tap(BattlePage).tap("布阵");
    game.expect("可解锁").absent("UIBattleSetting");
}

TEST(Loadout, DraggingSwapsSlotsAndReplacesThemFromTheList) {
    Game game;
    game.startWith(Veteran{.kungfus = 3}).tap(BattlePage).tap("布阵");
    EXPECT_EQ(game.text(slot(0)), "推磨掌");
    EXPECT_THAT(saved(game), testing::IsEmpty());

    game.drag(slot(0), slot(2));
    EXPECT_THAT(saved(game), ElementsAre(1, 2, 3, -1, -1));
    game.drag(listed(0), slot(1));
    // The first in the list is kungfu 1, which already sits in slot 0. It moves to slot 1, pushes
    // out 2 and leaves -1 behind, so no kungfu is held twice.
    EXPECT_THAT(saved(game), ElementsAre(-1, 1, 3, -1, -1));

    // Three kungfus open three slots.
    game.drag(listed(1), {game.find(slot(4)).rect.center().x, game.find(slot(4)).rect.center().y});
    EXPECT_THAT(saved(game), ElementsAre(-1, 1, 3, -1, -1));

    game.tap("UIBattleSetting/closebtn").tap("布阵");
    EXPECT_EQ(game.text(slot(0)), "连环拳");
    // The tower has a kungfu field of its own, which edits made from the battle page leave unset.
    EXPECT_FALSE(game.player()->tabattle->kongfu);
}

TEST(Loadout, OneTapCountersEveryKungfuOfTheEnemy) {
    Game game;
    game.startWith(Veteran{.kungfus = 34, .stage = 300, .floors = 50}).tap(BattlePage).tap("布阵");
    // The rows speak for themselves: no side headings, no how-to line over the list.
    game.absent("对手出招").absent("我方出招").absent("逐招相克").gallery("UIBattleSetting");
    const int before = std::stoi(game.text("UIBattleSetting/wofangzhanli"));

    game.tap("一键克制").gallery("UIBattleSetting-countered");
    for (int n = 0; n < 5; ++n) game.expect("UIBattleSetting/l3/" + std::to_string(n) + "/buke");
    EXPECT_GT(std::stoi(game.text("UIBattleSetting/wofangzhanli")), before);

    game.tap("相克图").gallery("UIKezhi");
    EXPECT_EQ(game.text("UIKezhi/valuelb"), "+25%");
    game.tap("UIKezhi/closebtn").absent("UIKezhi").expect("UIBattleSetting");
}

}  // namespace
}  // namespace play
