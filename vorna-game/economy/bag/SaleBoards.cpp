/*
 * Two boards turn items into diamonds, one by whole categories and one by a chosen number of a
 * single item. The first gathers the ids that match its toggles, the second keeps its item and
 * count in a shared lot. Plain and video sales end in the same `_sell` of their board, with a
 * scale of 1 or the video factor. Holdings are tested at the tap and once more on settling a video
 * sale; then the items leave the bag, the diamonds are paid and the board closes.
 */
#include "vorna-game/economy/bag/SaleBoards.h"

#include "elements/ItemBag3.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/economy/bag/ItemDetails.h"
#include "vorna-game/main/topbar/TipsTopBarLogic.h"
#include "vorna-system/common/Constants.h"

namespace Vorna {
namespace {

constexpr int SaleVideo = 13;
constexpr const char* NothingToSell = "无可出售道具";

std::string videoSaleTitle() { return fmt::format("{}倍出售", Constants::videoSellFactor()); }

// Call this after the counts have been lowered: the event it announces makes the bag page load its
// list again.
void payForSale(const BigInteger& diamonds) {
    TipsTopBarLogic::flyCurrency_2(CurrencySystemUtils::addCurrencyPackage(ECurrencyType::diamond, true, diamonds));
    announce<EventRefreshBagshowData>();
}

// Reads price and count from the bag at the time of the call: 3 pieces at 20 and 2 at 50 come to
// 160. An emptied stack adds nothing.
BigInteger worthOf(const std::vector<int>& ids) {
    BigInteger worth;
    for (const int id : ids) worth += BagSystemUtils::getItem(id).price() * BagSystemUtils::getItem(id).num();
    return worth;
}

bool holdsAny(const std::vector<int>& ids) {
    return std::ranges::any_of(ids, [](int id) { return BagSystemUtils::getItem(id).num() > 0; });
}

/// Types and qualities count from 1. One without a toggle is never sold.
bool isTicked(const ui::List& toggles, int id) {
    // Id 3 is read from child 2. The range is tested first, so an id without a toggle never
    // reaches getChildAt.
    return id >= 1 && id <= toggles.numChildren() && toggles.getChildAt<ItemBag3>(id - 1)->button1->selected();
}

/// Refuses with a toast.
bool checkHolds(const BagItemInfo& item, int count) {
    // With 5 held, counts of 1 to 5 pass, while 0 and 6 are refused.
    const bool holds = count >= 1 && count <= item.num();
    if (!holds) Utils::Tip(NothingToSell);
    return holds;
}

}  // namespace

void BoardBagSellLogic::onShow() {
    const BoardBagSell& m = model();
    m.button1->onClick.add([] { dispose(-1); });
    m.button2->onClick.add(bind(this, &BoardBagSellLogic::onButton2));
    m.button3->onClick.add(bind(this, &BoardBagSellLogic::onButton3));
    m.button3->setTitle(videoSaleTitle());
    // The loops stop at the first id without a row, so ids must run without gaps. Toggles are
    // added in id order because isTicked finds them by position.
    for (int id = 1; const auto type = GItemTypeConfig::getG(id); ++id) addToggle(*m.list1, type->name, true);
    for (int id = 1; const auto quality = GColorConfig::getG(id); ++id) {
        addToggle(*m.list2, Utils::colorTxt(quality->color, quality->name), quality->sellstate != 0);
    }
    // Needs the toggles in place, as it reads the selection from them.
    initPrice();
}

void BoardBagSellLogic::addToggle(ui::List& list, std::string_view label, bool isTicked) {
    const Ref<ItemBag3> toggle = list.addItemFromPool<ItemBag3>();
    toggle->text1->setText(label);
    toggle->button1->setSelected(isTicked);
    toggle->button1->onClick.add(bind(this, &BoardBagSellLogic::initPrice));
}

void BoardBagSellLogic::initPrice() {
    itemids.clear();
    for (const BagItemInfo& item : BagSystemUtils::getItems()) {
        if (isTicked(*model().list1, item.type()) && isTicked(*model().list2, item.quality())) {
            itemids.push_back(item.id());
        }
    }
    model().text2->setText(NumberExtension::ToLargeNum(worthOf(itemids)));
}

void BoardBagSellLogic::onButton2() { holdsAny(itemids) ? _sell(itemids, 1) : Utils::Tip(NothingToSell); }

void BoardBagSellLogic::onButton3() {
    if (!holdsAny(itemids)) return Utils::Tip(NothingToSell);
    // The ids are copied at the tap, so toggles changed during the video do not alter the
    // selection. Counts and prices are read only when the sale settles.
    AdUtils::showRewardVideo(SaleVideo, EAdScene::GAME, [ids = itemids] { _sell(ids, Constants::videoSellFactor()); });
}

void BoardBagSellLogic::_sell(const std::vector<int>& ids, int scale) {
    if (!holdsAny(ids)) return;
    // The worth is taken before the counts are cleared, as it would come to 0 afterwards. A worth
    // of 160 at a scale of 2 pays 320.
    const BigInteger price = worthOf(ids);
    for (const int id : ids) BagSystemUtils::getItem(id).setNum(0);
    payForSale(price * scale);
    dispose(-1);
}

void BoardBagSellItemLogic::onShow() {
    const BoardBagSellItem& m = model();
    // `info` refers to the item inside the lot, so this line also sets what the buttons and
    // `seller` work on. It must come before setNumText, which reads the item's price and count.
    BagItemInfo& info = lot->info = BagSystemUtils::getItem(showData().id);
    BoardBagDetailsLogic::describe(m, info, info.num());
    m.button1->onClick.add(bind(this, &BoardBagSellItemLogic::onButton1));
    m.button2->onClick.add(guarded(this, [this] { seller(1)(); }));
    m.button3->onClick.add(bind(this, &BoardBagSellItemLogic::onButton3));
    m.button4->onClick.add(guarded(this, [this] { setNumText(lot->sellnum - 1); }));
    m.button5->onClick.add(guarded(this, [this] { setNumText(lot->sellnum + 1); }));
    m.button6->onClick.add(guarded(this, [this] { setNumText(lot->info.num()); }));
    m.button3->setTitle(videoSaleTitle());
    setNumText(1);
}

// The number is not clamped here; the buttons keep it in range. With 5 held, button4 is off at 1
// and button5 at 5. If none are held, button6 sets 0, which checkHolds refuses at the sale.
void BoardBagSellItemLogic::setNumText(int num) {
    const BoardBagSellItem& m = model();
    lot->sellnum = num;
    m.text4->setText(std::to_string(num));
    m.button4->setEnabled(num > 1);
    m.button5->setEnabled(num < lot->info.num());
    m.text5->setText(NumberExtension::ToLargeNum(lot->info.price() * num));
}

void BoardBagSellItemLogic::onButton1() {
    BoardBagDetailsLogic::showItem(lot->info.id());
    dispose(-1);
}

void BoardBagSellItemLogic::onButton3() {
    // Tested before the video starts, so that nobody watches one for a sale already known to be
    // refused. The action from `seller` tests again at the end.
    if (!checkHolds(lot->info, lot->sellnum)) return;
    AdUtils::showRewardVideo(SaleVideo, EAdScene::GAME, seller(Constants::videoSellFactor()));
}

Action BoardBagSellItemLogic::seller(int scale) const {
    // The lot is shared, not copied: if the number goes from 3 to 5 before the video ends, 5 are
    // sold. `this` is not captured, so the action needs no board.
    return [lot = lot, scale] {
        if (checkHolds(lot->info, lot->sellnum)) _sell(lot->info, lot->sellnum, scale);
    };
}

void BoardBagSellItemLogic::_sell(const BagItemInfo& item, int count, int scale) {
    item.setNum(item.num() - count);
    // The price is per piece: 3 pieces at 20 with a scale of 2 pay 120.
    payForSale(item.price() * scale * count);
    dispose(-1);
}

}  // namespace Vorna
