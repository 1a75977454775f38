#pragma once

#include "elements/BoardShop.h"
#include "elements/ItemShop1.h"
#include "elements/ItemShop2.h"
#include "elements/shopButton2.h"
#include "vorna-system/shop/ShopSystem.h"

namespace Vorna {

struct BoardShopData : IShowData {
    /// The tab that shows first.
    int index = 0;
};

/// The shop: a tab for each group of goods, and the button that restocks it. It is hosted in the present page.
class BoardShopLogic final : public ViewLogic<BoardShopLogic, BoardShop, BoardShopData> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void clearSafeAreas();

    int group() const;
    /// Builds the present tab.
    void onChanged();
    void initList();
    /// Sets the restock button's red dot, and makes it refuse with that toast while nothing is sold out.
    void gateRestock(const char* refusal);
    void handleSetRedPos(EventSetRedPositionData& event);
};

/// A tab, with a red dot for a free good or a free restock in its group.
class shopButton2Logic final : public ItemLogicOf<shopButton2> {
    void bindEvents(EventBinder& events) override;
    void onParseFromParent() override;
    void handleSetRedPos(EventSetRedPositionData& event);
    void setRedpos();

    /// 0 until the board has linked the tab to a page.
    int groupid = 0;
};

/// One good on the shelf.
class ItemShop1Logic final : public ItemLogicOf<ItemShop1> {
public:
    void initItem(const shopItemInfo& good);

private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void showPrice();
    /// Shows what is left, and greys a good that is sold out.
    void initBuyNum();
    void handleSetRedPos(EventSetRedPositionData& event);
    void setRedpos();
    void onButton1();

    /// Shared with the confirmation board, so that declining and asking again does not draw the rewards anew.
    Ref<shopItemInfo> _info;
};

/// A small picture of something that a good gives.
class ItemShop2Logic final : public ItemLogicOf<ItemShop2> {
public:
    void initItem(const RewardInfo& reward);
};

}  // namespace Vorna
