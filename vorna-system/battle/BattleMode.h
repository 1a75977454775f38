#pragma once

#include "vorna-system/battle/BattleData.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// What the modes beside the main stages share: one fight, which a screen first prepares and then starts.
class BattleMode {
public:
    /// Lets the prepared fight begin.
    void startRunning() { bd->startRunning(); }
    void tiaozhan() { startRunning(); }

    const Ref<BattleData> bd;

protected:
    explicit BattleMode(BattleType type) : bd(make<BattleData>(type)) {}

    /// Sets up a fight on the map of a `GMapConfig` row.
    void prepare(int mapRow, const std::vector<int>& attribute, const std::vector<int>& skill, int monster,
                 const std::vector<int>& myBuffs = {});
    /// Grants a fresh draw of a reward and gives it back; `showUI` also tells the battle view.
    RewardList grant(int rewardId, bool showUI);
};

}  // namespace Vorna
