#include "vorna-system/battle/BattleMode.h"

#include "vorna-data/config/BattleTables.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

void BattleMode::prepare(int mapRow, const std::vector<int>& attribute, const std::vector<int>& skill, int monster,
                         const std::vector<int>& myBuffs) {
    bd->startBattle(0, GMapConfig::getG(mapRow)->mapid, 1, attribute, skill, monster, myBuffs);
}

void BattleMode::grant(int rewardId, bool showUI) {
    UserSystemUtils::receiveReward(UserSystemUtils::getRewards(rewardId));
    if (!showUI) return;
    announce<EventBattleRewardData>([&](auto& event) {
        event.id = bd->id;
        event.rewardID = rewardId;
    });
}

}  // namespace Vorna
