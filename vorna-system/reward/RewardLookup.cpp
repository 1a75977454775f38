/*
 * Tests rewards against their tables and turns currency boxes into the gold that they hold.
 */
#include "vorna-system/reward/RewardLookup.h"

#include "vorna-data/config/ItemTables.h"
#include "vorna-data/config/TreasureTables.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

// Ask this before `quality`, `name` or `icon`, which read the row.
bool isKnown(const RewardInfo& reward) {
    switch (reward.type()) {
        case RewardKind::item: return static_cast<bool>(GItemConfig::getG(reward.id()));
        case RewardKind::currency: return static_cast<bool>(GCurrencyConfig::getG(reward.id()));
        case RewardKind::treasure: return static_cast<bool>(GTreasureConfig::getG(reward.id()));
        case RewardKind::currencyBox: return static_cast<bool>(GCurrencyBoxConfig::getG(reward.id()));
        case RewardKind::practical: return static_cast<bool>(GPracticalityConfig::getG(reward.id()));
        default: return false;
    }
}

RewardInfo withBoxOpened(const RewardInfo& reward) {
    if (reward.type() != RewardKind::currencyBox) return reward;
    // Three boxes worth 500 each become 1500 gold. The box id goes along so that `receive` still
    // counts the claim.
    RewardInfo gold(ECurrencyType::gold, UserSystemUtils::getCurrencyBoxGold(reward.id()) * reward.bignum());
    gold.boxid = reward.id();
    return gold;
}

RewardList withBoxesOpened(RewardList rewards) {
    // Replaced in place, so each reward keeps its position in the list.
    for (RewardInfo& reward : rewards) reward = withBoxOpened(reward);
    return rewards;
}

}  // namespace Vorna
