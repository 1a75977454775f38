#pragma once

#include "vorna-data/config/TowerTables.h"
#include "vorna-system/battle/BattleMode.h"
#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// The renown tower. Its floors are climbed one at a time, and their number plus one is the player's stage. A won
/// floor waits in `isNextIndexWin` until the tower screen claims it.
class TabattleSystem final : public GameSystem<TabattleSystem, SDTabattleData>, public BattleMode {
public:
    TabattleSystem() : BattleMode(BattleType::ta) {}

    /// Prepares the fight of the next floor, or of the last when there is none.
    void startBattle();
    void takedamage(bool isWin);
    /// Whether the next floor may be fought. The table's last row only names the top rank.
    bool battleAble() const;
    /// Whether there is a next floor.
    bool isMaxLayerAble() const;
    /// The attributes of a floor's guardian.
    static std::vector<int> getConfigAttribute(const Row<GTowerReputationConfig>& config);
    /// The guardian's combat power, as text.
    static std::string getNeedPower(const Row<GTowerReputationConfig>& config);
    /// Refreshes the tower's red dot.
    void initred();

    void onInitSystem() override;
    void onStartUpdate() override;
    void onUpdate(int dt) override { bd->onUpdate(dt); }

private:
    void bindEvents(EventBinder& events) override;
};

}  // namespace Vorna
