#pragma once

#include "elements/ItemGoods.h"
#include "vorna-system/reward/RewardInfo.h"

namespace platform::ui {
class List;
}

namespace Vorna {

/// A reward's icon and count in the frame of its quality.
class ItemGoodsLogic final : public ItemLogicOf<ItemGoods> {
public:
    using OnTap = Callback<void(const RewardInfo&)>;

    /// Makes a list of these cells show the rewards.
    static void fill(ui::List& cells, const RewardList& rewards);

    void initItem(const RewardInfo& info, OnTap callback = nullptr);
    /// Shows a bag item; a negative `num` shows no count.
    void setData(int id, int num);
    /// Fits the count's ground to its text.
    void updateBG();
    const RewardInfo& info() const { return _info; }

private:
    void onShow() override;
    void showQuality(int quality);

    RewardInfo _info;
    OnTap _callback;
};

}  // namespace Vorna
