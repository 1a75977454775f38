/*
 * Plays the furnishing of the houses and the move from one to the next. Each test starts from a
 * Household that sets the house, its pieces and the player's means, so no test depends on another.
 * Prices are read from the buttons and compared with the balance afterwards, which keeps the tests
 * free of fixed prices. Payments are tapped twice or cut off by a restart, to show that the player
 * pays once and at the right moment.
 */
#include <fmt/format.h>

#include "tests/play/house/Household.h"

namespace play {
namespace {

constexpr const char* PriceButton = "LayerHouse/itemhouse/unlockBtn/unlockBtn";
constexpr const char* BuyButton = "BoardBuyFurniture/unlockBtn";
constexpr const char* MoveButton = "UIMoveHouse/nextLevelBtn";
constexpr int LastHouse = 7;

int64_t diamonds(Game& game) { return balance(game, Household::Diamonds); }

// The middle is worked out once, before the first tap, since that tap may take the button away and
// a second find would then fail.
void doubleTap(Game& game, const Target& target) {
    const platform::Rect rect = game.find(target).rect;
    for (int i = 0; i < 2; ++i) game.tapNow({rect.x + rect.width / 2, rect.y + rect.height / 2});
}

TEST(Furniture, IsPaidOnceAndRaisesSpeedAndPower) {
    Game game;
    game.startWith(Household{.pieces = 1}).tap(PriceButton).gallery("BoardBuyFurniture");
    const int price = std::stoi(game.text(BuyButton));
    game.tap(BuyButton).expect("钻石不足").tap("BoardBuyFurniture/exitBtn");

    // Holds enough for two pieces on purpose: if both taps paid, the balance would be 0 and not
    // the price of one.
    game.startWith(Household{.pieces = 1, .diamonds = 2 * price}).tap(PriceButton);
    doubleTap(game, BuyButton);
    // The price button is gone while the purchase is celebrated, and comes back for the next piece
    // after BoardUpCapacity has left.
    game.wait(500).absent(PriceButton).until("BoardUpCapacity").untilGone("BoardUpCapacity").until(PriceButton);
    EXPECT_EQ(diamonds(game), price);
    EXPECT_EQ(piecesIn(game, 1), 2);
    EXPECT_EQ(game.text("LayerHouse/progressbar2"), "2/8");
    EXPECT_EQ(game.text("LayerHouse/text3"), "练武速度:3/秒");
    game.tap("LayerHouse/button9").expect("练功速度：+2/秒");
}

TEST(Furniture, OnlyThePriceButtonOpensTheBoard) {
    Game game;
    // The mat lies under the practising hero, and its price stands over the mat.
    game.startWith(Household{}).until(PriceButton).gallery("LayerHouse-mat");
    // The sky and the yard are no price.
    game.tap({375, 250}).tap({120, 820}).absent("BoardBuyFurniture");
    game.tap(PriceButton).expect("草蒲团");
}

// The parameter is the number of the house, from 1 to LastHouse.
class FullHouse : public testing::TestWithParam<int> {};

TEST_P(FullHouse, ShowsAllItsPiecesAndLeadsOn) {
    const int house = GetParam();
    Game game;
    // Means that grow with the house: the first has kungfu 3 and 2 floors, the seventh 45 and 86.
    // The gold is more than a signed 32-bit number can hold.
    game.startWith(Household{.house = house,
                             .pieces = Household::AllPieces,
                             .kungfu = house * 7 - 4,
                             .level = 3,
                             .floors = house * 14 - 12,
                             .gold = 3'460'000'000,
                             .diamonds = 1280});
    game.wait(2000).absent(PriceButton).gallery("LayerHouse-" + std::to_string(house)).tap("LayerHouse/button8");
    // Every house but the last leads to the preview of the next one; the last answers with a
    // notice instead.
    if (house < LastHouse) {
        game.gallery("UIMoveHouse-" + std::to_string(house + 1));
        return;
    }
    game.expect("后面的房间正在开发中").absent("UIMoveHouse").wait(2000);
    game.tap("LayerHouse/button9").gallery("BoardHouseAttrInfo");
}

// Range leaves out its end, so the 1 added here is what includes the seventh house.
INSTANTIATE_TEST_SUITE_P(Furniture, FullHouse, testing::Range(1, LastHouse + 1));

TEST(Furniture, TheFurnishingPageClearsTheViewUntilThePlayerLeaves) {
    Game game({.size = "750x1624"});
    game.startWith(Household{.house = 3, .pieces = 9, .kungfu = 17, .floors = 28}).until(PriceButton);
    game.gallery("LayerHouse-tall").tap("LayerHouse/rightBtns/0").absent("LayerHouse/button5");
    game.gallery("LayerHouse-furnishing").tap("LayerHouse/button1").expect("LayerHouse/button5");
    // The second way out of furnishing: leaving for another page and coming back must also restore
    // the buttons.
    game.tap("LayerHouse/rightBtns/0").tap("UIMain/button5").tap("UIMain/button1").expect("LayerHouse/button5");
}

TEST(Furniture, TheSecondAndThirdHousesKeepTheirButtonsApart) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    const auto overlaps = [](const platform::Rect& a, const platform::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // In the second house the first piece stands under the left column of ways in, the fifth under the right one; in
    // the third, the third piece and the ninth.
    for (const char* size : {"750x1334", "750x1624"}) {
        // The number of pieces is how many are already bought, so the price stands at the next: 0
        // puts it at the first piece, 4 at the fifth.
        for (const auto& [house, pieces] : {std::pair{2, 0}, {2, 4}, {3, 2}, {3, 8}}) {
            Game game({.size = size});
            game.startWith(Household{.house = house, .pieces = pieces, .kungfu = 10, .floors = 25});
            game.until("LayerHouse/leftBtns/3").until(PriceButton).wait(1000);
            game.gallery(fmt::format("LayerHouse-{}-furnishing-{}-{}", house, pieces, size));
            const platform::Rect price = game.find(PriceButton).rect;
            // Adds the 30 above the price for its caption. The top moves up and the height grows
            // by the same amount, so the bottom edge stays where it was.
            const platform::Rect captioned{price.x, price.y - 30, price.width, price.height + 30};
            for (const Seen& seen : game.objects()) {
                const bool isWayIn =
                    seen.path.starts_with("LayerHouse/leftBtns/") || seen.path.starts_with("LayerHouse/rightBtns/");
                EXPECT_FALSE(isWayIn && overlaps(seen.rect, captioned)) << size << " " << house << " " << seen.path;
            }
        }
    }
}

TEST(Moving, NeedsTheFloorAndTheDiamonds) {
    Game game;
    game.startWith(Household{.pieces = 7, .diamonds = 1000});
    // With 7 of the 8 pieces the way to the next house is still shut; buying the last opens the
    // preview by itself.
    EXPECT_FALSE(game.find("LayerHouse/button8").tappable);
    game.tap(PriceButton).tap(BuyButton).until("UIMoveHouse").wait(6000).gallery("UIMoveHouse");
    // The preview shows only the house, its name and its price; the floor it waits for is told when the move is tried.
    EXPECT_TRUE(game.find(MoveButton).tappable);
    game.absent("通关声望塔6层解锁")
        .absent("布置齐全")
        .tap(MoveButton)
        .expect("通关声望塔6层解锁")
        .wait(3000)
        .absent("BoardMoveHome");
    game.expect("UIMoveHouse");
    EXPECT_EQ(game.player()->house->level, 1);

    // Now the floors suffice and the diamonds are missing, so the refusal has the other reason.
    game.startWith(Household{.pieces = 8, .floors = 20}).tap("LayerHouse/button8");
    game.tap(MoveButton).expect("钻石不足").absent("BoardMoveHome");
}

TEST(Moving, IsPaidOnceWhenTheCartArrives) {
    Game game;
    // The back key leaves the preview open.
    game.startWith(Household{.pieces = 8, .floors = 20, .diamonds = 1000}).tap("LayerHouse/button8").back();
    const int price = std::stoi(game.text(MoveButton));
    // Restarts while the cart is still on its way. The house and the diamonds must both be as
    // before, since the move is paid and made on arrival.
    game.tap(MoveButton).until("BoardMoveHome").restart();
    EXPECT_EQ(game.player()->house->level, 1);
    EXPECT_EQ(diamonds(game), 1000);

    game.tap("LayerHouse/button8");
    doubleTap(game, MoveButton);
    // The back key does not call off a move that has begun.
    game.back().wait(700).gallery("BoardMoveHome").untilGone("BoardMoveHome").until(PriceButton);
    EXPECT_EQ(game.text("LayerHouse/progressbar2"), "0/12");
    game.gallery("LayerHouse").restart();
    EXPECT_EQ(game.player()->house->level, 2);
    // The new house's record is there from the moment it is shown, though nothing in it is bought.
    ASSERT_TRUE(game.player()->house->levels.contains(2));
    EXPECT_TRUE(game.player()->house->levels.get(2)->locks.isEmpty());
    // One price is gone, in spite of the double tap and the earlier attempt that was cut off.
    EXPECT_EQ(diamonds(game), 1000 - price);
}

}  // namespace
}  // namespace play
