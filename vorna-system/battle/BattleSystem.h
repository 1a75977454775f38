#pragma once

#include "vorna-data/config/BattleTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-system/battle/BattleData.h"
#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// The main stages, which are fought one after another for as long as the game runs. After a loss the player repeats
/// the stage before, until they challenge the lost one again.
class BattleSystem final : public GameSystem<BattleSystem, SDBattleData> {
public:
    static constexpr int slotCount = SavedRows::loadoutSlots;
    static constexpr int emptySlot = -1;

    BattleSystem();

    /// The chapter of a stage, and in `k` its place there. The last chapter has no end.
    static Row<GRevengelevelConfig> getConfig(int index, int& k);
    static bool getIsBoss(const Row<GRevengelevelConfig>& chapter, int k);
    /// The nine attributes of a stage's enemy.
    static std::vector<int> getAtt(int index);
    /// The kungfus of a stage's enemy, always the same ones.
    static std::vector<int> getSkills(int index);
    /// 1 when kungfu kind `a` counters `b`, -1 when it is countered by it, else 0.
    static int isKezhi(int a, int b);
    /// Completes a loadout to five slots, filling empty ones from the end of the current kungfus.
    static std::vector<int> GetKongfu(const SavedLoadout& saveKongfu);

    /// Sets up and starts the fight of a stage.
    void startBattle(int index, bool isFail);
    /// Leaves the fail loop and challenges the lost stage again.
    void tiaozhan();
    /// Stops the fight and starts it again a second later.
    void restart();
    /// Pays a win and moves the player on, or back after a loss.
    void takedamage(bool isWin);

    /// Whether drops are doubled now.
    bool doubleing() const;
    /// Doubles the drops for a while, after a video.
    void VideodoubleComp();
    bool isUnlockVideodouble() const;

    void onInitSystem() override;
    void onUpdate(int dt) override;

    bool battinited = false;  ///< the tutorial has let the fights begin
    bool isFlyGold = false;   ///< set by the view: drops become pending packages, which it flies and uses
    int64_t goldID = -1;      ///< the gold package of the last win; 0 when it paid none, -1 once used
    int64_t gemID = -1;       ///< the same for diamonds

private:
    void bindEvents(EventBinder& events) override;
    void handleSetTeachID(EventSetTeachIDData& event);
    void beginFighting();
    void startSavedBattle();
    void payDrops();
    void moveStage(int by);
};

struct BattleSystemUtils {
    static inline Ref<BattleData> bd;  ///< the fight of the main stages

    /// The chapter id of the player's stage.
    static int getCurrentZhangjie();
    /// The place of the player's stage in its chapter, from 0.
    static int getCurrentGuanka();
    /// The unlock events of a position.
    static std::vector<int> getUnlock(int zhangjie, int guanka);
    /// The `GRevengeOpenConfig` row that opens feature `type`; 0 when none does.
    static int getUnlockID(int type);

    /// The gold of stage `i` for base `a` and growth `b`.
    static int64_t countGold(int i, int a, int b);
    static int64_t getCurrentGold(int index);
    /// The gold of the last stage that was no boss stage.
    static int64_t getCurrentGold();

    /// Sets a fighter up from nine attributes, kungfu ids, a monster row (or none) and `GBuffConfig` ids.
    static void initCell(BattleCell& cell, const std::vector<int>& attrib, const SavedLoadout& newSkills,
                         const Row<GMonsterConfig>& mconfig, const std::vector<int>& buffs = {});
    static void initCell(BattleCell& cell, const std::vector<float>& attrib, const SavedLoadout& newSkills,
                         const Row<GMonsterConfig>& mconfig);
    /// Sets a fighter up as the player's role.
    static void initCellPlayer(BattleCell& cell, const SavedLoadout& newSkills, const std::vector<int>& buffs);
    /// Fills a fighter's slots, skipping ids that name no kungfu; with none left it gets the first kungfu.
    static void updateKongfu(BattleCell& cell, const SavedLoadout& ids);
};

}  // namespace Vorna
