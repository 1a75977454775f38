/*
 * Buys and restocks in the shop by taps, for each kind of price: free, diamonds and a video. The
 * wealth is read before a purchase, and collect compares it with what the player holds once the
 * reward is taken. The free good is the usual means of emptying a shelf, since a restock is
 * refused while nothing has been bought. Slow videos are left running while the shop closes, to
 * check that their reward still arrives.
 */
#include "tests/play/economy/Customer.h"

using namespace play;

namespace {

// The general store lists its free good, then one for diamonds, then one for a video.
constexpr const char* FreeGood = "BoardShop/list1/0/button2";
constexpr const char* DiamondGood = "BoardShop/list1/1/button1";
constexpr const char* VideoGood = "BoardShop/list1/2/button1";

// Works on whichever tab is open, as both keep their free good in the first place. It leaves the
// good sold out, so a second call on the same tab needs a restock first.
void takeFreeGood(Game& game) {
    const Wealth before(game);
    game.tap(FreeGood).expect("是否获得奖励?").tap("BoardShopGoodsInfo/button2");
    collect(game, before);
    EXPECT_EQ(game.text("BoardShop/list1/0/text1"), "限购0/1");
    EXPECT_FALSE(game.find(FreeGood).tappable);
}

int restocksOf(Game& game, int group) { return game.player()->shop->shopInfo.get(group)->num; }

}  // namespace

TEST(Shop, SellsAtEachKindOfPrice) {
    Game game;
    game.startWith(Customer{}).tap(ShopButton).gallery("BoardShop");
    takeFreeGood(game);

    // A good's picture opens nothing, and its name is first shown by the question.
    game.absent("一匣金币").tap("BoardShop/list1/1/loader1").absent("BoardShopGoodsInfo");
    // Read again, because the free good has changed the wealth since the start.
    Wealth before(game);
    const int price = std::stoi(game.text(DiamondGood));
    game.tap(DiamondGood).expect("一匣金币").gallery("BoardShopGoodsInfo").tapNow("BoardShopGoodsInfo/button3");
    // A second tap right after the first: collect is given the price once, so a double purchase
    // would show.
    game.send("tap BoardShopGoodsInfo/button3");
    collect(game, before, price);
    EXPECT_GT(Wealth(game).gold, before.gold);

    before = Wealth(game);
    EXPECT_EQ(game.text(VideoGood), "免费");
    // A failed video gives nothing and leaves the question open, so the same button can be tried
    // again.
    game.tap(VideoGood).ad("fail").watch("BoardShopGoodsInfo/button4").expect("BoardShopGoodsInfo");
    EXPECT_EQ(Wealth(game), before);
    game.ad("watch").watch("BoardShopGoodsInfo/button4");
    collect(game, before);
    game.gallery("BoardShop-bought").tap("BoardShop/tileBtn2").gallery("BoardShop-curios");
    takeFreeGood(game);
    game.tap(BagPage).absent("BoardShop");
}

TEST(Shop, RefusesWhatThePlayerCannotAfford) {
    Game game;
    game.startWith(Customer{.diamonds = 1}).tap(ShopButton);
    const Wealth before(game);
    game.tap(DiamondGood).tap("BoardShopGoodsInfo/button3").expect("钻石不足").expect("BoardShopGoodsInfo");
    EXPECT_EQ(Wealth(game), before);
}

TEST(Shop, RestocksAtEachTierAndAgainNextDay) {
    Game game;
    game.startWith(Customer{}).tap(ShopButton);
    game.tap("BoardShop/threeBtn/tiaozhanbtn").expect("货物没有被购买，不需要补货！");
    takeFreeGood(game);
    game.tap("BoardShop/threeBtn/tiaozhanbtn").expect("补货成功");

    // Starts at 1 for the free restock above; each paid one adds 1. With two paid tiers the loop
    // ends at 3, and the video makes it 4.
    int restocks = 1;
    for (; game.sees("BoardShop/threeBtn/goldbtn"); ++restocks) {
        game.tap("BoardShop/threeBtn/goldbtn").expect("货物已满，不需要补货！");
        takeFreeGood(game);
        // Worked out before the tap, while the button still shows the price of this tier.
        const int left = Wealth(game).diamonds - std::stoi(game.text("BoardShop/threeBtn/goldbtn/title1"));
        game.tap("BoardShop/threeBtn/goldbtn");
        EXPECT_EQ(Wealth(game).diamonds, left);
    }
    EXPECT_GT(restocks, 1);
    // Something must be bought again, or the video would have nothing to restock.
    takeFreeGood(game);

    // The video restocks the group that it was asked for, though the player has left that tab and the shop.
    askForSlowVideo(game, "BoardShop/threeBtn/adbtn");
    game.tap("BoardShop/tileBtn2").tap("BoardShop/button1");
    finishVideo(game);
    EXPECT_EQ(restocksOf(game, 1), restocks + 1);
    EXPECT_EQ(restocksOf(game, 2), 0);
    EXPECT_EQ(game.tap(ShopButton).text("BoardShop/list1/0/text1"), "限购1/1");

    // After a day away the count of restocks starts again from 0.
    game.tap("BoardShop/button1").away(Day).tap("BoardOffline/button1").back().tap(ShopButton);
    EXPECT_EQ(restocksOf(game, 1), 0);
}

TEST(Shop, DeliversAVideoPurchaseAfterItHasClosed) {
    Game game;
    game.startWith(Customer{}).tap(ShopButton).tap(VideoGood);
    const Wealth before(game);
    askForSlowVideo(game, "BoardShopGoodsInfo/button4");
    // Closes the question and then the shop while the video is still running.
    game.back().tap("BoardShop/button1");
    finishVideo(game);
    collect(game, before);
    EXPECT_GT(Wealth(game).diamonds, before.diamonds);
}
