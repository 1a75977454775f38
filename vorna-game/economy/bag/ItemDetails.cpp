/*
 * Shows an item's icon, its details, and the rows that lead to where it can be got. A tap on an
 * icon goes through the static showItem, which passes the id and count as show data; the board
 * then looks the item up in the bag and fills itself. A row, the sell button and the jump button
 * each open the next view first and close this board after.
 */
#include "vorna-game/economy/bag/ItemDetails.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/economy/bag/SaleBoards.h"
#include "vorna-game/main/UIMainLogic.h"

namespace Vorna {

void item2Logic::onShow() {
    // The id and count are read at the tap, so an icon that setData has since given another item
    // opens that one.
    model().onClick.set(guarded(this, [this] { BoardBagDetailsLogic::showItem(id, num); }));
}

void item2Logic::setData(int itemId, int count) {
    id = itemId;
    num = count;
    const BagItemInfo item = BagSystemUtils::getItem(id);
    model().icon->setUrl(item.icon());
    model().numlb->setText(num < 0 ? "" : std::to_string(num));
    // Qualities count from 1 and the frames from 0: quality 3 takes bg_pinzhi_2.
    model().bgicon->setUrl(fmt::format("ui://Common/bg_pinzhi_{}", item.quality() - 1));
}

void ItemBag2Logic::initItem(int way, Callback<void(int)> callback) {
    id = way;
    _callback = std::move(callback);
    const auto row = GWayTypeConfig::getG(way);
    model().text1->setText(row->name1);
    model().text2->setText(row->describe);
    model().button1->onClick.add(bind(this, &ItemBag2Logic::onButton1));
}

void ItemBag2Logic::onButton1() {
    const auto afterwards = _callback;
    UIMainLogic::gotoPanel(id);
    afterwards(id);
}

void BoardBagDetailsLogic::showItem(int id, int num) {
    const auto data = newData();
    data->id = id;
    data->num = num;
    show(data);
}

void BoardBagDetailsLogic::onShow() {
    config.isNotFullScreen = false;
    const BoardBagDetails& m = model();
    info = BagSystemUtils::getItem(showData().id);
    // With 7 in the bag, `Owned` shows 7, while a passed 0 or 3 is shown as it is.
    describe(m, info, showData().num == BoardBagDetailsData::Owned ? info.num() : showData().num);
    m.button1->onClick.add([] { dispose(-1); });
    m.button2->onClick.add(bind(this, &BoardBagDetailsLogic::onButton2));
    m.button3->onClick.add(bind(this, &BoardBagDetailsLogic::onButton3));
    const auto row = GItemConfig::getG(info.id());
    for (const int way : row->jump) {
        m.list1->addItemFromPool<ItemBag2>()->logic()->initItem(way, [](int) { dispose(-1); });
    }
}

void BoardBagDetailsLogic::onButton2() {
    const auto data = BoardBagSellItemLogic::newData();
    data->id = info.id();
    BoardBagSellItemLogic::show(data);
    dispose(-1);
}

void BoardBagDetailsLogic::onButton3() {
    UIMainLogic::gotoPanel(GItemConfig::getG(info.id())->jump1);
    dispose(-1);
}

}  // namespace Vorna
