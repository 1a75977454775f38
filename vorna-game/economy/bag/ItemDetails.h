#pragma once

// How one bag item is shown anywhere in the game.

#include "elements/BoardBagDetails.h"
#include "elements/ItemBag2.h"
#include "elements/item2.h"
#include "vorna-system/bag/BagSystem.h"

namespace Vorna {

struct BoardBagDetailsData : IShowData {
    static constexpr int Owned = -1;

    int id = 0;
    /// The count to show; `Owned` for what the bag holds.
    int num = Owned;
};

/// An item's icon in the frame of its quality. A tap opens its details.
class item2Logic final : public ItemLogicOf<item2> {
public:
    /// A negative count is not shown.
    void setData(int itemId, int count);

private:
    void onShow() override;

    int id = 0;
    int num = BoardBagDetailsData::Owned;
};

/// One way to come by something, with a button that leads there.
class ItemBag2Logic final : public ItemLogicOf<ItemBag2> {
public:
    /// `callback` follows every tap on the button, also when the feature is still locked.
    void initItem(int way, Callback<void(int way)> callback);

private:
    void onButton1();

    int id = 0;
    Callback<void(int)> _callback;
};

/// What an item is, where it comes from and where it is used.
class BoardBagDetailsLogic final : public ViewLogic<BoardBagDetailsLogic, BoardBagDetails, BoardBagDetailsData> {
public:
    static void showItem(int id, int num = BoardBagDetailsData::Owned);

    /// Fills the children that this board has in common with the one that sells the item.
    template <class Board>
    static void describe(const Board& board, const BagItemInfo& item, int count) {
        board.icon1->logic()->setData(item.id(), BoardBagDetailsData::Owned);
        board.text1->setText(item.name());
        board.text2->setText(item.desc());
        board.text3->setText("数量" + std::to_string(count));
    }

private:
    void onShow() override;
    void onButton2();
    void onButton3();

    BagItemInfo info;
};

}  // namespace Vorna
