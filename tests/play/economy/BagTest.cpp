/*
 * Plays the bag page through listing, growing and selling, by count, in bulk and for a video. Each
 * test starts from a Customer with a fixed stock, taps through the boards by path, and compares
 * the player record, read as Wealth, with prices read off the boards. Expected sums are mostly
 * multiples of a displayed unit price, so a changed price table does not break them. Steps build
 * on each other: a later sale starts from what the earlier one has left.
 */
#include "tests/play/economy/Customer.h"

using namespace play;

namespace {

// A number within a path picks a cell of a list, counted from 0, so this is whichever stack the
// current tab shows first.
constexpr const char* FirstStack = "UIMain/bag/list1/0/button1";
constexpr const char* BulkSale = "UIMain/bag/button1";

// Makes 12 listed stacks and 10 books, the 22 that the first test reads as used space. Counts are
// derived from the ids to differ widely without being zero: 1101 % 97 * 13 is 442, and the books
// get 6 to 15.
Customer hoarder() {
    Customer customer;
    for (const int id : {1101, 1301, 1302, 1303, 1304, 1401, 1402, 1601, 1701, 1702, 1801, 1802}) {
        customer.items.emplace_back(id, id % 97 * 13);
    }
    for (int book = 1501; book <= 1510; ++book) customer.items.emplace_back(book, book % 23);
    return customer;
}

// Reads the leading digits and ignores what follows them; a label that starts with anything else
// throws.
int number(Game& game, const Target& label) { return std::stoi(game.text(label)); }

}  // namespace

TEST(Bag, ListsByTabAndLeadsToWhereItemsComeFrom) {
    Game game;
    game.startWith(hoarder()).tap(BagPage).gallery("LayerBag");
    EXPECT_THAT(game.text("UIMain/bag/text1"), testing::StartsWith("背包空间：22/"));
    game.tap("UIMain/bag/button4").expect("强化石").absent("灵果");

    // FirstStack now means the Whetstone, because the tab tapped before has filtered the fruit
    // out.
    game.tap(FirstStack).gallery("BoardBagDetails");
    EXPECT_EQ(game.text("BoardBagDetails/text3"), "数量" + std::to_string(Wealth(game).count(Whetstone)));
    game.tap("BoardBagDetails/icon1").tap("BoardBagDetails/list1/0/button1");
    game.expect("对应玩法未解锁").absent("BoardBagDetails");
    game.tap(FirstStack).tap("BoardBagDetails/list1/1/button1").until("BoardShop").absent("BoardBagDetails");
}

TEST(Bag, GrowsForARisingPrice) {
    Game game;
    // 249 pays for the first growth at 100 and leaves 149, one diamond short of the second at 150,
    // so the refusal is tested right at its edge.
    game.startWith(Customer{.diamonds = 249}).tap(BagPage).gallery("LayerBag-empty");
    const std::string before = game.text("UIMain/bag/text1");
    game.tap("扩充").gallery("BoardBagUplevel");
    EXPECT_EQ(game.text("BoardBagUplevel/button2"), "100");
    game.tap("BoardBagUplevel/button2").absent("BoardBagUplevel");
    EXPECT_NE(game.text("UIMain/bag/text1"), before);

    game.tap("UIMain/bag/button2").tap("BoardBagUplevel/button2").expect("钻石不足");
    EXPECT_EQ(game.text("BoardBagUplevel/button2"), "150");
    EXPECT_EQ(Wealth(game).diamonds, 149);
    EXPECT_EQ(game.player()->bag->count, 1);
}

TEST(Bag, SellsAChosenNumberPlainlyOrDoubled) {
    Game game;
    game.startWith(Customer{.diamonds = 0, .items = {{FireCrystal, 5}}}).tap(BagPage);
    game.tap(FirstStack).tap("BoardBagDetails/button2").absent("BoardBagDetails");
    // The board opens at a count of one, the lowest, hence the dead button4. One tap on button5
    // makes it two, which leaves three of the five crystals.
    const int unit = number(game, "BoardBagSellItem/text5");
    EXPECT_FALSE(game.find("BoardBagSellItem/button4").tappable);
    game.tap("BoardBagSellItem/button5").gallery("BoardBagSellItem").tap("BoardBagSellItem/button2");
    EXPECT_EQ(Wealth(game).diamonds, 2 * unit);
    EXPECT_EQ(game.text("UIMain/bag/list1/0/text2"), "x3");

    game.tap(FirstStack).tap("BoardBagDetails/button2").tap("BoardBagSellItem/button6");
    EXPECT_FALSE(game.find("BoardBagSellItem/button5").tappable);
    // The video pays double for the remaining three: 2 + 3 * 2 makes 8 units in all. With the
    // stack used up, its cell must go too.
    game.watch("BoardBagSellItem/button3").absent("BoardBagSellItem").absent("UIMain/bag/list1/0");
    EXPECT_EQ(Wealth(game).diamonds, (2 + 3 * 2) * unit);
}

TEST(Bag, SellsInBulkWhatIsTicked) {
    Game game;
    game.startWith(Customer{.diamonds = 0, .items = {{Fruit, 7}, {Whetstone, 30}, {FireCrystal, 5}}});
    // The plain sale that follows takes the Whetstone and leaves the crystals, so the price has to
    // be read after this tap and before the sale.
    game.tap(BagPage).tap(BulkSale).gallery("BoardBagSell").tap("BoardBagSell/list1/2/button1");
    const int plain = number(game, "BoardBagSell/text2");
    game.tap("BoardBagSell/button2").absent("BoardBagSell");
    EXPECT_EQ(Wealth(game).diamonds, plain);
    EXPECT_THAT(Wealth(game).items, testing::ElementsAre(std::pair(Fruit, 7), std::pair(FireCrystal, 5)));

    // This tap leaves nothing chosen, so the video button must answer with a message and keep the
    // board open for the next choice.
    game.tap(BulkSale).tap("BoardBagSell/list2/0/button1").tap("BoardBagSell/button3").expect("无可出售道具");
    game.tap("BoardBagSell/list2/2/button1");
    const int rare = number(game, "BoardBagSell/text2");
    game.watch("BoardBagSell/button3").absent("BoardBagSell");
    EXPECT_EQ(Wealth(game).diamonds, plain + 2 * rare);
    EXPECT_THAT(Wealth(game).items, testing::ElementsAre(std::pair(Fruit, 7)));
}

TEST(Bag, AVideoSellsWhatItsBoardIsSetToWhenItEnds) {
    constexpr const char* Board = "BoardBagSellItem";
    Game game;
    game.startWith(Customer{.diamonds = 0, .items = {{Whetstone, 30}}}).tap(BagPage);
    const auto openBoard = [&] { game.tap(FirstStack).tap("BoardBagDetails/button2").expect(Board); };
    openBoard();
    const int unit = number(game, "BoardBagSellItem/text5");
    const int factor = number(game, "BoardBagSellItem/button3");
    // With a factor of one, a video sale could not be told from a plain one in the sums below.
    ASSERT_GT(factor, 1);

    // The count is read when the reward comes: set to 3 during the video, on a board closed since.
    askForSlowVideo(game, "BoardBagSellItem/button3");
    // Two taps raise the count from 1 to 3, and the tap near the top edge closes the board. The
    // record must then go from 30 to 27.
    game.tap("BoardBagSellItem/button5").tap("BoardBagSellItem/button5").tap({375, 60}).absent(Board);
    finishVideo(game);
    EXPECT_EQ(Wealth(game).count(Whetstone), 27);
    EXPECT_EQ(Wealth(game).diamonds, 3 * unit * factor);

    // A board that has sold plainly still sells for its video.
    openBoard();
    askForSlowVideo(game, "BoardBagSellItem/button3");
    // The plain sale takes one and the video another: 26, then 25. At a factor of 2 the total
    // would be 6 + 1 + 2, so 9 units.
    game.tap("BoardBagSellItem/button2").absent(Board);
    EXPECT_EQ(Wealth(game).count(Whetstone), 26);
    finishVideo(game);
    EXPECT_EQ(Wealth(game).count(Whetstone), 25);
    EXPECT_EQ(Wealth(game).diamonds, (3 * factor + 1 + factor) * unit);

    // But not more than the bag holds by then.
    openBoard();
    askForSlowVideo(game, "BoardBagSellItem/button3");
    game.tap("BoardBagSellItem/button6").tap("BoardBagSellItem/button2").absent(Board);
    // Taken after the plain sale has emptied the stack and before the video ends, so a payment for
    // the video would show as a difference.
    const Wealth sold(game);
    EXPECT_EQ(sold.count(Whetstone), 0);
    finishVideo(game);
    EXPECT_EQ(Wealth(game), sold);

    // The bulk board sells what it had ticked, which its plain sale has already taken.
    game.startWith(Customer{.items = {{Whetstone, 30}}}).tap(BagPage).tap(BulkSale);
    askForSlowVideo(game, "BoardBagSell/button3");
    game.tap("BoardBagSell/button2");
    const Wealth bulkSold(game);
    finishVideo(game);
    EXPECT_EQ(Wealth(game), bulkSold);
    EXPECT_EQ(bulkSold.count(Whetstone), 0);
}

TEST(Bag, RefusesToSellWhatIsNoLongerHeld) {
    Game game;
    game.startWith(Customer{}).tap(SignButton).tap("BoardSign/list1/0/button1");
    // The rewards popup stays open beneath the boards, so its cell can still open a sale for an
    // item that has already been sold.
    const auto openSale = [&] { game.tap("BoardGetprops/list1/1/button1").tap("BoardBagDetails/button2"); };
    openSale();
    game.tap("BoardBagSellItem/button6").tap("BoardBagSellItem/button2");
    const Wealth sold(game);
    EXPECT_TRUE(sold.items.empty());

    openSale();
    // The plain button, the video button and the highest count are each tried with nothing held;
    // the record must stay as it was.
    game.tap("BoardBagSellItem/button2").expect("无可出售道具").watch("BoardBagSellItem/button3");
    game.tap("BoardBagSellItem/button6").tap("BoardBagSellItem/button2");
    EXPECT_EQ(Wealth(game), sold);
}

TEST(Bag, LeavesOutAndKeepsAStackThatNoTableKnows) {
    constexpr int Unknown = 999999;
    Game game;
    game.startWith(Customer{.diamonds = 0, .items = {{Unknown, 4}, {Fruit, 7}, {Whetstone, 30}}}).tap(BagPage);
    // Three stacks are held and two cells shown. The Unknown id must not stop the tab, the bulk
    // board or a restart from working, nor lose its count of 4.
    game.expect("UIMain/bag/list1/1").absent("UIMain/bag/list1/2").tap("UIMain/bag/button4").expect("强化石");
    game.tap(BulkSale).expect("BoardBagSell").back();
    game.restart().tap(BagPage).expect("UIMain/bag/list1/1");
    EXPECT_EQ(Wealth(game).count(Unknown), 4);
}
