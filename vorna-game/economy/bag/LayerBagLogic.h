#pragma once

#include "elements/BoardBagUplevel.h"
#include "elements/ItemBag1.h"
#include "elements/LayerBag.h"
#include "vorna-system/bag/BagSystem.h"

namespace Vorna {

/// The bag page. It reloads when the player comes to it, changes the tab or sells, and not for every item gained.
class LayerBagLogic final : public ViewLogic<LayerBagLogic, LayerBag> {
public:
    void initBag() { initList(); }

private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;

    void initList();
    void initCapacity();
    void RenderListItem(int index, const Ref<ui::Widget>& row);
    void onAddbag() { initCapacity(); }
    void onSellItem() { initList(); }
    void onButton2();

    /// The items of the present tab.
    std::vector<BagItemInfo> _iteminfo;
};

/// One stack in the bag.
class ItemBag1Logic final : public ItemLogicOf<ItemBag1> {
public:
    void setData(const BagItemInfo& item);

private:
    void onShow() override;

    int itemid = 0;
};

struct BoardBagUplevelData : IShowData {
    /// Runs after a purchase.
    Action _action;
};

/// Buys more room in the bag, once for each opening.
class BoardBagUplevelLogic final : public ViewLogic<BoardBagUplevelLogic, BoardBagUplevel, BoardBagUplevelData> {
    void onShow() override;
    void onButton2();
};

}  // namespace Vorna
