#include "vorna-system/battle/BattleMode.h"

#include "vorna-data/config/BattleTables.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

void BattleMode::prepare(int mapRow, const std::vector<int>& attribute, const std::vector<int>& skill, int monster,
                         const std::vector<int>& myBuffs) {
    // News of the last fight that is still on its way would be taken for the end of this one.
    bd->theTimeOfShowBattleComp = BattleData::never;
    bd->startBattle(0, GMapConfig::getG(mapRow)->mapid, 1, attribute, skill, monster, myBuffs);
}

RewardList BattleMode::grant(int rewardId, bool showUI) {
    RewardList rewards = UserSystemUtils::getRewards(rewardId);
    UserSystemUtils::receiveReward(rewards);
    if (!showUI) return rewards;
    announce<EventBattleRewardData>([&](auto& event) {
        event.id = bd->id;
        event.rewardID = rewardId;
    });
    return rewards;
}

}  // namespace Vorna
