#pragma once

#include "vorna-data/config/TowerTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-system/battle/BattleMode.h"
#include "vorna-system/common/AttemptSystem.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// The factory: the player lasts five enemy attacks and is paid for each fifth of the enemy's hit points taken.
class FeiQiGongChangSystem final
    : public AttemptSystem<FeiQiGongChangSystem, SDFeiQiGongChangData, AttemptRule::factory>,
      public BattleMode {
public:
    static constexpr int huihenum = 5;  ///< the enemy attacks that fell the player

    FeiQiGongChangSystem() : BattleMode(BattleType::chang) {}

    /// Prepares the fight of a level.
    void startBattle(const Row<GFactoryConfig>& level);
    void takedamage(bool isWin);
    /// Grants the rewards of the first `fifths` fifths and keeps them in `lastReward`.
    void addJiangli(const Row<GFactoryConfig>& level, int fifths);
    /// Counts a fight of today.
    void addCount();
    /// Whether the difficulty below has been won: one won above the highest that the tables keep counts as the highest.
    bool isUnlock(int difficulty) const {
        return difficulty <= std::min(saveData->difficulty, SavedRows::highest(&GFactoryConfig::difficulty)) + 1;
    }
    /// Refreshes the factory's red dot.
    void onUpdateValue();

    void onInitSystem() override;
    void onUpdate(int dt) override { bd->onUpdate(dt); }

    Row<GFactoryConfig> config;            ///< the level of the prepared fight
    std::optional<RewardList> lastReward;  ///< what the last fight paid; none when it took less than a fifth
};

}  // namespace Vorna
