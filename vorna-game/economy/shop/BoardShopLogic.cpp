/*
 * Shows one group of goods at a time and sells or restocks them. A change of tab or a finished
 * restock goes through onChanged, which sets up the restock button, refills the shelf and then
 * decides whether restocking is allowed. Each shelf row keeps its own copy of a good and hands it
 * to the confirmation board, whose follow-up reports the purchase to the quests and redraws the
 * row. Red-dot events for the shop refresh the tabs, the rows and the restock button without a
 * rebuild.
 */
#include "vorna-game/economy/shop/BoardShopLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/economy/shop/BoardShopGoodsInfoLogic.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-system/quest/QuestSystem.h"

namespace Vorna {

void BoardShopLogic::bindEvents(EventBinder& events) { events.on(this, &BoardShopLogic::handleSetRedPos); }

void BoardShopLogic::onShow() {
    const BoardShop& m = model();
    m.c1->setSelectedIndex(showData().index);
    config.isNotFullScreen = false;
    UIMainLogic::addChildPanel(refOf(this));
    m.button1->onClick.add([] { dispose(-1); });
    // The first tab is chosen before this listener is added, so the direct call to onChanged below
    // is what builds it.
    m.c1->onChanged.add(bind(this, &BoardShopLogic::onChanged));
    m.threeBtn->logic()->setTitle("补货");
    onChanged();
    clearSafeAreas();
}

// Moves the layout clear of the insets at the top and bottom of the screen. With a top of 40 and a
// bottom of 20, the list starts 40 lower and loses 100 in height, so its lower edge rises by 60.
// Each value is added to the present one, so this must run once per layout: a second run would
// shift everything again.
void BoardShopLogic::clearSafeAreas() {
    const BoardShop& m = model();
    const auto top = static_cast<float>(Utils::getLexTopHeight());
    const auto bottom = static_cast<float>(Utils::getLexBottomHeight());
    m.top->setY(m.top->y() + top);
    m.list1->setY(m.list1->y() + top);
    m.list1->setHeight(m.list1->height() - 2 * top - bottom);
    m.bottomGroup->setY(m.bottomGroup->y() - bottom);
}

// Tabs count from 0 and groups from 1, so tab 0 shows group 1.
int BoardShopLogic::group() const { return model().c1->selectedIndex() + 1; }

void BoardShopLogic::onChanged() {
    const BoardShop& m = model();
    const Ref<threeBtn_1Logic> button = m.threeBtn->logic();
    const Action rebuild = bind(this, &BoardShopLogic::onChanged);
    // When a video ends, the board may show the other tab, or be gone.
    const auto restock = [paidFor = group(), rebuild](int /*count*/) {
        // The group was fixed when the button was set up, so the restock goes to the group that
        // was paid for, while the rebuild draws whichever tab is selected by then.
        ShopSystemUtils::updateShop(paidFor);
        rebuild();
        Utils::Tip("补货成功");
    };
    button->initItem(AttemptRule::shopRestock(group()), ShopSystemUtils::getGroupRefreshNum(group()), restock);
    m.text1->setText(ShopSystemUtils::getGroupText(group()));
    m.text2->setText("有机会获得免费货物");
    initList();
    // Read after initItem, which gives the button the rule and count of this group; before it, the
    // text would belong to the previous tab.
    m.text4->setText("今日剩余次数：" + button->getShowText());
    gateRestock("货物没有被购买，不需要补货！");
}

void BoardShopLogic::initList() {
    ui::List& shelf = *model().list1;
    shelf.removeChildrenToPool();
    for (const shopItemInfo& good : ShopSystemUtils::getItemInfos(group())) {
        shelf.addItemFromPool<ItemShop1>()->logic()->initItem(good);
    }
}

// Called after each rebuild and on each shop red-dot event, so it has to undo its own earlier
// refusal as well as set one. The dot needs both conditions: a free restock shows none while the
// group needs no restocking, and a needed restock shows none unless it is free.
void BoardShopLogic::gateRestock(const char* refusal) {
    const Ref<threeBtn_1Logic> button = model().threeBtn->logic();
    const bool isNeeded = ShopSystemUtils::isCanUpDate(group());
    model().threeBtn->red->setVisible(isNeeded && button->isFree());
    if (isNeeded) return button->removeButtonErrCallback();
    // The closure keeps only the pointer, so the text must outlive it; both callers pass string
    // literals.
    button->setButtonErrCallback([refusal] { Utils::Tip(refusal); });
}

void BoardShopLogic::handleSetRedPos(EventSetRedPositionData& event) {
    if (event.id == RedDot::shop) gateRestock("货物已满，不需要补货！");
}

void shopButton2Logic::bindEvents(EventBinder& events) { events.on(this, &shopButton2Logic::handleSetRedPos); }

void shopButton2Logic::onParseFromParent() {
    // The page id is text that counts from 0, so "1" gives group 2. std::stoi throws on text that
    // does not start with a number, so page ids must be numeric.
    groupid = std::stoi(model().relatedPageId()) + 1;
    setRedpos();
}

void shopButton2Logic::handleSetRedPos(EventSetRedPositionData& event) {
    if (event.id == RedDot::shop && groupid != 0) setRedpos();
}

void shopButton2Logic::setRedpos() {
    const redPosition& dot = redDot(RedDot::shop);
    // The tag for a free restock ends in the group number, as in "upspeed2" for group 2.
    const bool restocksFree = dot.isRed_tag(fmt::format("upspeed{}", groupid));
    const auto beckons = [&](const shopItemInfo& good) { return restocksFree || dot.isRed_tag(good.id()); };
    // A free restock makes the first good match, so one good is enough for a dot; a group without
    // goods shows none.
    model().red->setVisible(std::ranges::any_of(ShopSystemUtils::getItemInfos(groupid), beckons));
}

void ItemShop1Logic::bindEvents(EventBinder& events) { events.on(this, &ItemShop1Logic::handleSetRedPos); }

// The free claim asks as a purchase does.
void ItemShop1Logic::onShow() {
    model().button1->onClick.add(bind(this, &ItemShop1Logic::onButton1));
    model().button2->onClick.add(bind(this, &ItemShop1Logic::onButton1));
}

void ItemShop1Logic::initItem(const shopItemInfo& good) {
    const ItemShop1& m = model();
    // Set before the calls below, which all read _info. The copy is needed because the reference
    // is to an element of the list being walked in initList.
    _info = make<shopItemInfo>(good);
    m.img1->setVisible(good.isHot());
    m.effect1->setVisible(good.isHot());
    m.loader1->setUrl(good.icon());
    showPrice();
    m.list1->removeChildrenToPool();
    for (const RewardInfo& reward : good.showRewards())
        m.list1->addItemFromPool<ItemShop2>()->logic()->initItem(reward);
    initBuyNum();
    setRedpos();
}

void ItemShop1Logic::showPrice() {
    const ItemShop1& m = model();
    // A good paid for by video is labelled free like one with a price of 0, yet it keeps button1
    // and its currency icon; only isFree brings up button2.
    const bool costsNothing = _info->priceType() == ECurrencyType::ad || _info->price() == 0;
    m.button1->setIcon(CurrencySystemUtils::getCurrencyIcon(_info->priceType()));
    m.button1->setTitle(costsNothing ? "免费" : NumberExtension::ToLargeNum(_info->price()));
    m.button1->setVisible(!_info->isFree());
    m.button2->setVisible(_info->isFree());
}

void ItemShop1Logic::initBuyNum() {
    const int limit = _info->buyMax();
    // A limit below 1 prints nothing. With a limit of 5 and 2 bought, the text ends in 3/5. The
    // enabled state is written both ways because a pooled row may have been greyed for another
    // good.
    model().text1->setText(limit < 1 ? "" : fmt::format("限购{}/{}", limit - _info->buyNum(), limit));
    model().setEnabled(_info->isCanBuy());
}

void ItemShop1Logic::handleSetRedPos(EventSetRedPositionData& event) {
    // An event can arrive before the row has been given a good.
    if (event.id == RedDot::shop && _info) setRedpos();
}

void ItemShop1Logic::setRedpos() { model().button2->red->setVisible(redDot(RedDot::shop).isRed_tag(_info->id())); }

void ItemShop1Logic::onButton1() {
    if (!_info->isCanBuy()) return Utils::Tip("购买次数已用完");
    const Action redraw = bind(this, &ItemShop1Logic::initBuyNum);
    const auto data = BoardShopGoodsInfoLogic::newData();
    data->info = _info;
    // Runs from the confirmation board once the count has been raised, so the redraw shows the new
    // remainder.
    data->buysucceed = [redraw] {
        QuestSystem::onQuestEvent(QuestEvent::shopPurchase);
        redraw();
    };
    BoardShopGoodsInfoLogic::show(data);
}

void ItemShop2Logic::initItem(const RewardInfo& reward) { model().icon1->setUrl(reward.icon()); }

}  // namespace Vorna
