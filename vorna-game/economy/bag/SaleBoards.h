#pragma once

// Selling items for diamonds, at their price or, after a video, at a multiple of it. A video may end after its board
// has closed, so each sale is settled against what the bag holds by then.

#include "elements/BoardBagSell.h"
#include "elements/BoardBagSellItem.h"
#include "vorna-system/bag/BagSystem.h"

namespace Vorna {

/// Sells every item of the ticked types and qualities.
class BoardBagSellLogic final : public ViewLogic<BoardBagSellLogic, BoardBagSell> {
    void onShow() override;
    void addToggle(ui::List& list, std::string_view label, bool isTicked);
    /// Recounts the selection and shows its price.
    void initPrice();
    void onButton2();
    void onButton3();
    static void _sell(const std::vector<int>& ids, int scale);

    std::vector<int> itemids;
};

struct BoardBagSellItemData : IShowData {
    int id = 0;
};

/// Sells a chosen number of one item.
class BoardBagSellItemLogic final : public ViewLogic<BoardBagSellItemLogic, BoardBagSellItem, BoardBagSellItemData> {
    void onShow() override;
    void setNumText(int num);
    void onButton1();
    void onButton3();
    /// Sells what `lot` holds when it is called, at once or when a video has ended, the board open or not.
    Action seller(int scale) const;
    static void _sell(const BagItemInfo& item, int count, int scale);

    /// What the board is set to sell. A video's reward reads it when it comes, so it outlives the board.
    struct Lot {
        BagItemInfo info;
        int sellnum = 1;
    };
    Ref<Lot> lot = make<Lot>();
};

}  // namespace Vorna
