/*
 * Makes a purchase by one of three ways to pay: nothing, a currency or a video. onShow draws the
 * rewards once and picks the page that asks the question. Each of the three pay buttons ends in
 * the action from buySucceed, which carries its own copies of the good, the rewards and the
 * follow-up.
 */
#include "vorna-game/economy/shop/BoardShopGoodsInfoLogic.h"

#include "vorna-data/save/SavedRows.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/reward/RewardLookup.h"

namespace Vorna {

void BoardShopGoodsInfoLogic::onShow() {
    constexpr int PurchaseVideo = 4;
    const BoardShopGoodsInfo& m = model();
    const shopItemInfo& good = *showData().info;
    m.text1->setText(good.name());
    // Must come before the buttons are wired: buySucceed copies this list when it is called, so a
    // later draw would leave two buttons giving an empty list.
    rewards = withBoxesOpened(good.rewards());
    ItemGoodsLogic::fill(*m.list1, rewards);

    m.button1->onClick.add([] { dispose(-1); });
    m.button2->onClick.add(buySucceed());
    m.button3->onClick.add(bind(this, &BoardShopGoodsInfoLogic::onButton3));
    m.button4->onClick.add(
        [reward = buySucceed()] { AdUtils::showRewardVideo(PurchaseVideo, EAdScene::GAME, reward); });

    // Tested before the price type, so a good that is free now asks for no video even if its price
    // type is ad.
    if (good.isFree()) {
        ask(Free, "是否获得奖励?");
    } else if (good.priceType() == ECurrencyType::ad) {
        ask(Video, "是否观看广告获得奖励?");
    } else {
        askForPrice(good);
    }
}

void BoardShopGoodsInfoLogic::ask(Page page, std::string_view question) {
    model().c1->setSelectedIndex(page);
    model().text2->setText(question);
}

void BoardShopGoodsInfoLogic::askForPrice(const shopItemInfo& good) {
    const std::string price = NumberExtension::ToLargeNum(good.price());
    model().button3->setIcon(CurrencySystemUtils::getCurrencyIcon(good.priceType()));
    model().button3->title1->setText(price);
    ask(Currency, fmt::format("是否消耗{}{}获得奖励?", price, CurrencySystemUtils::getCurrencyName(good.priceType())));
}

void BoardShopGoodsInfoLogic::onButton3() {
    const shopItemInfo& good = *showData().info;
    // A refused payment leaves the board open and the good unbought.
    if (Utils::pay(good.priceType(), good.price())) buySucceed()();
}

Action BoardShopGoodsInfoLogic::buySucceed() const {
    return [good = showData().info, bought = rewards, afterwards = showData().buysucceed] {
        // The count goes up before afterwards runs, because the shop row redraws its remaining
        // purchases from it.
        good->setBuyNum(SavedRows::raised(good->buyNum()));
        BoardGetpropsLogic::give(bought);
        afterwards();
        dispose(-1);
    };
}

}  // namespace Vorna
