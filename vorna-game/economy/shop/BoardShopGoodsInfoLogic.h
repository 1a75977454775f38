#pragma once

#include "elements/BoardShopGoodsInfo.h"
#include "vorna-system/shop/ShopSystem.h"

namespace Vorna {

struct BoardShopGoodsInfoData : IShowData {
    Ref<shopItemInfo> info;
    /// Runs after the purchase, which a video may put off until the shop has closed.
    Action buysucceed;
};

/// Confirms and makes one purchase: free, for a currency or for a video.
class BoardShopGoodsInfoLogic final
    : public ViewLogic<BoardShopGoodsInfoLogic, BoardShopGoodsInfo, BoardShopGoodsInfoData> {
    enum Page { Free, Currency, Video };

    void onShow() override;
    void ask(Page page, std::string_view question);
    void askForPrice(const shopItemInfo& good);
    /// What follows the payment. It needs neither this board nor the shop.
    Action buySucceed() const;
    void onButton3();

    /// As shown and delivered, with currency boxes as their gold.
    RewardList rewards;
};

}  // namespace Vorna
