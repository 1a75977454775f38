#pragma once

#include "vorna-data/config/DailyTables.h"
#include "vorna-system/common/GameSystem.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// A view of one good of a group. Callers test and take the price, count the purchase and deliver `rewards`.
class shopItemInfo {
public:
    shopItemInfo(int group, int id) : _group(group), _config(GShopGoodsConfig::getG(id)) {}

    int groupId() const { return _group; }
    int id() const { return _config->id; }
    const std::string& name() const { return _config->name; }
    /// The icon's address.
    std::string icon() const;
    bool isHot() const { return _config->equipUnlock != 0; }
    bool isUnlock() const;
    /// Always free, or the free good of this restock.
    bool isFree() const;
    ECurrencyType priceType() const { return static_cast<ECurrencyType>(_config->goldUnlock); }
    BigInteger price() const { return _config->initialAttribute; }

    /// The purchases since the last restock.
    int buyNum() const;
    void setBuyNum(int value) const;
    /// The limit for each restock; below 1 for none.
    int buyMax() const;
    bool isCanBuy() const { return isUnlock() && (buyMax() < 1 || buyNum() < buyMax()); }

    const RewardList& showRewards() const;
    /// Drawn once for each view.
    const RewardList& rewards() const;

private:
    int _group;
    Row<GShopGoodsConfig> _config;
    mutable std::optional<RewardList> _showrewards;
    mutable std::optional<RewardList> _rewards;
};

/// Sets the shop's red dots at the start.
class ShopSystem final : public GameSystem<ShopSystem, SDShopData> {
public:
    void onInitSystem() override;
};

/// The shop's two groups. A restock clears a group's purchases; the second group then gives one good away.
struct ShopSystemUtils {
    static std::string getGroupName(int group) { return GShopConfig::getG(group)->name; }
    static std::string getGroupText(int group) { return GShopConfig::getG(group)->desc1; }
    /// The unlocked goods, the free ones first.
    static std::vector<shopItemInfo> getItemInfos(int group);
    /// The restocks used today.
    static int getGroupRefreshNum(int group);
    /// Whether some good is sold out, as one without a limit always counts.
    static bool isCanUpDate(int group);
    /// Restocks a group; the caller takes the price.
    static void updateShop(int group);

    /// The group's record, made with its free good on first use.
    static Ref<SDShopGroupData> _createGroup(int group);
    static void _randomFree(int group);
    static std::string _getTimeType(int group) { return "REFRESH_GET_SHOP_GROUP_" + std::to_string(group); }
};

}  // namespace Vorna
