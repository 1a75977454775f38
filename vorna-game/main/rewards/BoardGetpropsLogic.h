#pragma once

#include "elements/BoardGetprops.h"
#include "vorna-game/main/rewards/ItemGoodsLogic.h"

namespace Vorna {

struct BoardGetpropsData : IShowData {
    RewardList rewards;
    /// Runs when the popup has closed and the flights have started.
    Action onDispose;
    /// Empty keeps the layout's.
    std::string title;
    /// The popup delivers the rewards itself, as soon as it shows.
    bool isReward = false;
    /// The packages that the opener has made for currencies among `rewards`; they land when the popup closes.
    PackageIds currencyPackageids;
};

/// Shows what the player has just received. When it closes, each reward flies to where it went.
class BoardGetpropsLogic final : public ViewLogic<BoardGetpropsLogic, BoardGetprops, BoardGetpropsData> {
public:
    using ViewLogic::show;
    static void show(RewardList rewards, std::string title, Action onDispose, bool isReward, PackageIds propsPack = {});
    /// Delivers the rewards and shows them.
    static void give(RewardList rewards) { show(std::move(rewards), "", nullptr, true); }

private:
    void onShow() override;
    void onDispose() override;

    /// The rewards that exist, with currency boxes as their gold. Notes the opener's packages by their new places.
    RewardList displayList();
    void addCell(const RewardInfo& reward);
    void fitBoardToRows();
    void flyHome(const ItemGoods& cell, int index) const;

    /// By cell.
    PackageIds currencyPackageids;
};

}  // namespace Vorna
