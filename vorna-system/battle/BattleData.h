#pragma once

#include "vorna-system/battle/BattleCell.h"

#include <array>
#include <optional>

namespace Vorna {

/// The mode that owns a fight.
enum class BattleType {
    battle,   ///< the main stages
    ta,       ///< the renown tower
    wudaoge,  ///< the martial-arts pavilion
    lou,      ///< the treasure loft
    chang,    ///< the factory
};

/// The kungfu ids that a mode's save record holds for its fights; absent until the player has chosen.
using SavedLoadout = std::optional<std::vector<int>>;

/// An automatic fight of two. Each mode keeps one for the whole run, steps it every frame and reuses its fighters.
class BattleData {
public:
    explicit BattleData(BattleType mode);

    /// Sets up a fight against the monster `mconfigID` with these attributes and kungfus. It runs at once only when
    /// `autoStartBattle` is set; otherwise it waits for `startRunning`.
    void startBattle(int stageIndex, int map, int mapImages, const std::vector<int>& attrib,
                     const std::vector<int>& skill, int mconfigID, const std::vector<int>& myBuffs = {});
    /// Lets a prepared fight begin.
    void startRunning() { running = prerunning = true; }
    /// Stops the fight without a result.
    void stop();
    /// One frame of `dt` milliseconds.
    void onUpdate(int dt);
    /// Steps both fighters by `dt` milliseconds.
    void onUpdateCore(int dt);
    /// Resolves the fight at once; the next frame handles the fall. A fight that nobody can win goes on in real time.
    void fastbattle();

    /// Ties the fight to the `kongfu` field of its mode's save record.
    template <class Record>
    void setSaveData(const Ref<Record>& record) {
        savedKongfu = Ref<SavedLoadout>(record.share(), &record->kongfu);
    }
    /// The player's five slots: the saved loadout, completed from the current kungfus.
    std::vector<int> getKongfu() const;

    const Ref<BattleCell>& player() const { return cells.front(); }
    const Ref<BattleCell>& enemy() const { return cells.back(); }

    /// Seconds since the program began: the clock of the waits between fights.
    static float engineTime();

    static inline int ID = 0;  ///< the last id given out
    static constexpr float never = -1;

    Action autoStartBattle;                 ///< starts the next fight, four seconds after a fall
    Callback<void(bool isWin)> takeDamage;  ///< the mode's result handler
    Action nextHuihui;                      ///< runs after every round

    /// The loadout field of the mode's save record; the loadout screen writes through it.
    Ref<SavedLoadout> savedKongfu;
    float theTimeOfShowBattleComp = never;  ///< engine time at which the end is announced
    float startBattleTime = never;          ///< engine time at which `autoStartBattle` runs
    bool moveNextIndex = false;             ///< at the next set-up the player walks into the next map
    bool isNeedMoveNextIndex = false;       ///< the player keeps its position across set-ups
    bool fastAble = false;                  ///< the view may offer `fastbattle`

    int id = ++ID;
    BattleType type;
    int index = 0;  ///< the stage, which also shifts the start positions by a map each
    int mapid = 0;
    int numImageOfMap = 3;
    std::array<Ref<BattleCell>, 2> cells;  ///< the player's fighter and the enemy

    // The drops and marks of a main stage.
    int64_t gold = 0;
    int gem = 0;
    int item = 0;
    bool isBoss = false;
    bool isFail = false;

    bool running = false;     ///< attacks take place
    bool prerunning = false;  ///< the fighters are getting ready
    bool isFast = false;
    int huiheIndex = 0;       ///< rounds completed; the even ones are the player's
    Ref<BattleCell> curcell;  ///< whose round it is; empty between rounds

private:
    void getReady();
    void placeFighters(int lastIndex);
    void finish(BattleCell& fallen, float now);
    void announceEnd();
    Ref<BattleCell> fallenFighter() const;

    bool _isWin = false;
};

}  // namespace Vorna
