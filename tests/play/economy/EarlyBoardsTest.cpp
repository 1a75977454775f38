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

/// How much of a list's view neither an item nor a blank place covers: a board that looks finished leaves only its
/// gaps.
double bareShare(Game& game, const std::string& list) {
    const platform::Rect view = game.find(list).rect;
    const auto covered = [&](const std::string& target) {
        if (!game.sees(target)) return 0.0;
        const platform::Rect rect = game.find(target).rect;
        const double width = std::min(rect.x + rect.width, view.x + view.width) - std::max(rect.x, view.x);
        const double height = std::min(rect.y + rect.height, view.y + view.height) - std::max(rect.y, view.y);
        return std::max(width, 0.0) * std::max(height, 0.0);
    };
    double area = 0;
    int place = 0;
    for (; game.sees(list + "/" + std::to_string(place)); ++place) area += covered(list + "/" + std::to_string(place));
    for (; game.sees(list + "/blank" + std::to_string(place)); ++place)
        area += covered(list + "/blank" + std::to_string(place));
    return 1 - area / (static_cast<double>(view.width) * view.height);
}

}  // namespace

TEST(EarlyBoards, AtBothHeights) {
    for (const std::string size : {"750x1334", "750x1624"}) {
        Game game({.size = size});
        // Three goods in the grocery and one among the curios, on shelves that are full with the locked ones.
        game.startWith(&newcomer).tap(ShopButton).wait(800).gallery("BoardShop-early-" + size);
        EXPECT_LT(bareShare(game, "BoardShop/list1"), 0.25) << size;
        game.tap("BoardShop/tileBtn2").wait(800).gallery("BoardShop-early-curios-" + size);
        EXPECT_LT(bareShare(game, "BoardShop/list1"), 0.25) << size;
        game.tap("BoardShop/button1");
        game.tap(QuestButton).wait(800).gallery("UIQuest-early-" + size);
        // The notice board is as long as its two quests, and the chests come straight after it.
        const platform::Rect last = game.find("UIQuest/main/alist/1").rect;
        EXPECT_LT(game.find("UIQuest/main/p0").rect.y - (last.y + last.height), 200) << size;
        game.tap("UIQuest/pan0/closebtn");
        game.tap("UIMain/house/topBtns/0").tap("UISetting/yujianbtn").wait(800).gallery("UIMailList-early-" + size);
        EXPECT_LT(bareShare(game, "UIMailList/alist"), 0.25) << size;
        game.tap("UIMailList/closebtn").tap("UISetting/closebtn");
        game.tap(BagPage).wait(800).gallery("LayerBag-early-" + size);
        EXPECT_LT(bareShare(game, "LayerBag/list1"), 0.25) << size;
    }
}
