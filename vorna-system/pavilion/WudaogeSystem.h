#pragma once

#include "vorna-data/config/DailyTables.h"
#include "vorna-data/config/TowerTables.h"
#include "vorna-system/battle/BattleMode.h"
#include "vorna-system/common/GameSystem.h"

#include <map>

namespace Vorna {

/// The martial-arts pavilion: a hall of challenges for each kungfu kind, open on its weekdays, with free fights a day.
class WudaogeSystem final : public GameSystem<WudaogeSystem, SDWudaogeData>, public BattleMode {
public:
    WudaogeSystem() : BattleMode(BattleType::wudaoge) {}

    /// Prepares the fight of a challenge.
    void startBattle(const Row<GLoftConfig>& challenge);
    void takedamage(bool isWin);
    /// Grants a challenge's reward and gives it back; `showUI` also tells the battle view.
    RewardList addJingli(const Row<GLoftConfig>& challenge, bool showUI);
    /// Counts a fight or a sweep of the challenge's kind.
    void addCount(const Row<GLoftConfig>& challenge);
    /// The fights of a kind counted today.
    int getCount(int type) const;
    /// Whether a challenge was ever won.
    bool isWin(int id) const;
    /// Whether the difficulty below the challenge's has been won.
    bool tiaozhanAbleDifficulty(const Row<GLoftConfig>& challenge) const;
    /// Whether the hall of a kind is open today.
    bool tiaozhanAble(int type) const;

    void onInitSystem() override;
    void onUpdate(int dt) override;

    const Row<GFrequencyConfig> gFrequencyConfig = GFrequencyConfig::getG(AttemptRule::pavilion);
    Row<GLoftConfig> config;  ///< the challenge of the prepared fight

private:
    std::map<int, Row<GLoftConfig>> _firstOfKind;  // it names the weekdays of its whole hall
};

struct WudaogeSystemUtils {
    /// Whether a kind is open, has a free fight left and the player is strong enough for the pavilion.
    static bool tiaozhanAble(int type);
};

}  // namespace Vorna
