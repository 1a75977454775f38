#pragma once

#include "vorna-data/config/TowerTables.h"
#include "vorna-system/battle/BattleMode.h"
#include "vorna-system/common/AttemptSystem.h"

#include <map>

namespace Vorna {

/// The treasure loft: runs up the floors of one difficulty, with hit points carried along and a buff chosen before
/// each floor. A day's progress and buffs last until its end.
class BattleLouSystem final : public AttemptSystem<BattleLouSystem, SDBattleLouData, AttemptRule::loft>,
                              public BattleMode {
public:
    using Floor = Row<GTreasureLoftConfig>;
    static constexpr int refreshBuffNeedGemNum = 100;  ///< diamonds for a new offer of buffs

    BattleLouSystem();

    /// The floors by difficulty and floor number.
    const std::map<int, std::map<int, Floor>>& map() const { return _map; }

    /// Enters the floor's difficulty above today's highest win. The first entry ever costs no attempt.
    void addCount(const Floor& floor);
    /// Stores the buffs chosen for a floor.
    void addBuffs(const std::vector<int>& gBuffConfigs, const Floor& floor);
    /// Prepares a floor's fight with all of today's buffs and the hit points carried.
    void startBattle(const Floor& floor);
    void takedamage(bool isWin);

    /// Grants a floor's reward; `showUI` also tells the battle view.
    void addJiangli(const Floor& floor, bool showUI) { grant(floor->reward, showUI); }
    RewardList addJiangliValue(int reward) { return grant(reward, false); }
    /// The sweep: grants the reward of every floor of a difficulty and ends the run. Gives the merged rewards.
    RewardList addAllJiangli(int difficulty);
    /// Adds up a draw of a difficulty's rewards: the advance stones, and everything else.
    void getAllJiangli(int difficulty, int& others, int& advanceStones) const;

    /// Whether a run of today is under way, on a difficulty that the tables have.
    bool battleing() const;
    /// Whether the run has passed its last floor.
    bool isCurrentAllWin() const;
    static bool isBoss(const Floor& floor);
    /// Whether a difficulty was ever won to the top.
    bool isWin(int difficulty) const;
    /// Whether the difficulty below the floor's has been won.
    bool tiaozhanAbleDifficulty(const Floor& floor) const;

    void onInitSystem() override;
    void onUpdate(int dt) override;

    Floor config;  ///< the floor of the prepared fight

private:
    void passFloor(const Floor& floor);
    float healingAt(const Floor& floor) const;

    std::map<int, std::map<int, Floor>> _map;
};

struct BattleLouSystemUtils {
    /// Whether a free run is left and the player is strong enough for the loft.
    static bool tiaozhanAble();
};

}  // namespace Vorna
