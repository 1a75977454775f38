/*
 * Fills the bag page tab by tab and sells extra room. A tab change or a finished sale leads to
 * initList, which takes a fresh snapshot of the tab's items, and the virtual list then asks for
 * its rows by their index in that snapshot. The expansion board carries a callback in its show
 * data, through which a purchase refreshes just the capacity line of the page.
 */
#include "vorna-game/economy/bag/LayerBagLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/economy/bag/ItemDetails.h"
#include "vorna-game/economy/bag/SaleBoards.h"
#include "vorna-system/common/Constants.h"

namespace Vorna {

void LayerBagLogic::bindEvents(EventBinder& events) {
    events.on<EventRefreshBagshowData>(this, &LayerBagLogic::onSellItem);
}

void LayerBagLogic::onShow() {
    const LayerBag& m = model();
    // The list gives up the height it is moved by, so its lower edge stays put: with a notch of
    // 40, y 200 and height 900 become 240 and 860, still ending at 1100.
    const auto notch = static_cast<float>(Utils::getLexTopHeight());
    m.top->setY(m.top->y() + notch);
    m.list1->setY(m.list1->y() + notch);
    m.list1->setHeight(m.list1->height() - notch);

    m.button1->onClick.add([] { BoardBagSellLogic::show(); });
    m.button2->onClick.add(bind(this, &LayerBagLogic::onButton2));
    m.c1->onChanged.add(bind(this, &LayerBagLogic::initList));
    m.list1->itemRenderer = bind(this, &LayerBagLogic::RenderListItem);
    // This only prepares the list; rows appear once initList sets their number.
    m.list1->setVirtual();
}

void LayerBagLogic::initList() {
    const LayerBag& m = model();
    // The list is emptied before the snapshot changes, so it holds no row of the old tab
    // meanwhile. An index past the new size, such as 11 of 5 items, would make `at` in
    // RenderListItem throw.
    m.list1->setNumItems(0);
    _iteminfo = BagSystemUtils::getItems(m.c1->selectedIndex());
    initCapacity();
    m.list1->setNumItems(static_cast<int>(_iteminfo.size()));
}

void LayerBagLogic::initCapacity() {
    model().text1->setText(fmt::format("背包空间：{}/{}", BagSystemUtils::count(), BagSystemUtils::capacity()));
}

void LayerBagLogic::RenderListItem(int index, const Ref<ui::Widget>& row) {
    row.as<ItemBag1>()->logic()->setData(_iteminfo.at(index));
}

void LayerBagLogic::onButton2() {
    const auto data = BoardBagUplevelLogic::newData();
    data->_action = bind(this, &LayerBagLogic::onAddbag);
    BoardBagUplevelLogic::show(data);
}

void ItemBag1Logic::onShow() {
    // Only the id is passed, so the count falls back to `Owned` and the board shows what the bag
    // holds at the tap.
    model().button1->onClick.add(guarded(this, [this] { BoardBagDetailsLogic::showItem(itemid); }));
}

void ItemBag1Logic::setData(const BagItemInfo& item) {
    itemid = item.id();
    model().text1->setText(item.name());
    model().text2->setText(fmt::format("x{}", item.num()));
    model().icon1->logic()->setData(itemid, BoardBagDetailsData::Owned);
}

void BoardBagUplevelLogic::onShow() {
    const BoardBagUplevel& m = model();
    m.text1->setText(fmt::format("当前背包空间{}/{}", BagSystemUtils::count(), BagSystemUtils::capacity()));
    m.text2->setText(fmt::format("每次消耗钻石固定提升{}格空间", Constants::slotsPerBagExpansion()));
    m.button1->onClick.add([] { dispose(-1); });
    m.button2->onClick.add(bind(this, &BoardBagUplevelLogic::onButton2));
    m.button2->setTitle(NumberExtension::ToLargeNum(BagSystemUtils::getPrice()));
}

void BoardBagUplevelLogic::onButton2() {
    // A refused payment ends the purchase with the board still open. Room is added only after the
    // charge, and the page's callback runs last so that it counts the new slots.
    if (!Utils::pay(ECurrencyType::diamond, BagSystemUtils::getPrice())) return;
    BagSystemUtils::addCapacity();
    showData()._action();
    dispose(-1);
}

}  // namespace Vorna
