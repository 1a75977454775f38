#include "tests/play/economy/Customer.h"

using namespace play;

// The back key, like a tap on the dim, closes the popup on top; the screens that fill the page, the settings and the
// quests stay.
TEST(Escape, ClosesThePopupOnTopAndLeavesTheScreensThatStay) {
    constexpr const char* Settings = "LayerHouse/topBtns/0";
    Game game;
    game.startWith(Customer{.items = {{Whetstone, 3}}}).tap(SignButton).back().absent("BoardSign");
    game.tap(ShopButton).back().expect("BoardShop").tap("BoardShop/list1/1/button1").back();
    game.absent("BoardShopGoodsInfo").tap("BoardShop/list1/1/button1").tap({375, 150}).absent("BoardShopGoodsInfo");
    game.back().expect("BoardShop").tap("BoardShop/button1").tap(QuestButton).back().expect("UIQuest");
    game.tap("UIQuest/pan0/closebtn").tap(Settings).back().tap({15, 700}).expect("UISetting").tap("UISetting/closebtn");
    game.tap(BagPage).tap("UIMain/bag/list1/0/button1").back().absent("BoardBagDetails").expect("UIMain/bag");
}
