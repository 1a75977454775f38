#include "tests/play/economy/Customer.h"

using namespace play;

namespace {

/// A new player who has won the first two floors of the tower, and holds only what they have been given.
void newcomer(PlayerData& save) {
    save.teach->teachIndex = 4;
    save.tabattle->index = 2;
    save.user->stage = 3;
    for (const char* feature : {"2", "5", "17", "19", "31", "32", "35", "46"}) {
        const auto gate = make<RedPositionData>();
        gate->isUnlock = true;
        save.redPosition->reds.put(feature, gate);
    }
    save.bag->items.put(Fruit, make<SDBagItemData>(SDBagItemData{Fruit, 2}));
    save.bag->items.put(Whetstone, make<SDBagItemData>(SDBagItemData{Whetstone, 5}));
}

}  // namespace

TEST(EarlyBoards, AtBothHeights) {
    for (const std::string size : {"750x1334", "750x1624"}) {
        Game game({.size = size});
        game.startWith(&newcomer).tap(ShopButton).wait(800).gallery("BoardShop-early-" + size);
        game.tap("BoardShop/tileBtn2").wait(800).gallery("BoardShop-early-curios-" + size).tap("BoardShop/button1");
        game.tap(QuestButton).wait(800).gallery("UIQuest-early-" + size);
        // The notice board is as long as its two quests, and the chests come straight after it.
        const platform::Rect last = game.find("UIQuest/main/alist/1").rect;
        EXPECT_LT(game.find("UIQuest/main/p0").rect.y - (last.y + last.height), 200) << size;
        game.tap("UIQuest/pan0/closebtn");
        game.tap("UIMain/house/topBtns/0").tap("UISetting/yujianbtn").wait(800).gallery("UIMailList-early-" + size);
        game.tap("UIMailList/closebtn").tap("UISetting/closebtn");
        game.tap(BagPage).wait(800).gallery("LayerBag-early-" + size);
    }
}
