#pragma once

#include "vorna-framework/engine/core/Prelude.h"

#include <map>
#include <string>
#include <vector>

namespace Vorna {

class kungfuData;

enum class CellStatus {
    None,           ///< waiting for the fight to begin
    idle,           ///< standing at its start position
    attack,         ///< playing an attack
    beingAttacked,  ///< never entered
    moving,         ///< stepping forward to attack
    movingback,     ///< stepping back after its attacks
    end,            ///< it knocked its target out
    moveNextMap,    ///< walking into the next map
    Yun,            ///< stunned
};

/// One change of a fighter's hit points.
struct DamageInfo {
    int value = 0;  ///< negative is damage, positive is healing
    bool isMiss = false;
    bool isBaoji = false;     ///< critical hit
    bool isGedang = false;    ///< blocked
    bool isZhongdu = false;   ///< poison
    bool isXiXue = false;     ///< life steal
    bool isFanshang = false;  ///< reflected
    bool isWudi = false;      ///< the target was invincible
    bool isFanji = false;     ///< counter
    bool isZhansha = false;   ///< execute
    bool isChuanci = false;   ///< pierced the defence

    bool operator==(const DamageInfo&) const = default;
};

/// One skill slot of a fighter.
struct BattleKongfu {
    explicit BattleKongfu(Ref<kungfuData> kungfu) : kf(std::move(kungfu)) {}

    /// The kungfu's animation set.
    int action() const;

    Ref<kungfuData> kf;
    float attackAnimTime = 1;  ///< seconds an attack lasts; the view sets it to the length of its animation
};

/// A kungfu's effect on the fighter that holds it.
struct Buff {
    int count = 0;  ///< rounds left
    Ref<BattleKongfu> kf;

    /// Buffs of one kungfu are the same buff.
    bool operator==(const Buff& other) const;
};

/// One fighter: its attributes, its status machine and its attacks. A view follows it through the callbacks.
class BattleCell {
public:
    static float hitMin();          ///< the lowest chance to hit
    static float frenzyMax();       ///< the highest chance of a critical hit
    static float deblockingMin();   ///< the lowest chance to break a block
    static float restraintgains();  ///< the damage bonus of a countering kungfu

    /// Runs the status machine at `time` of the fighter's own clock.
    void update(float time, bool running);
    void nextStatus(CellStatus next, float time);
    void startAttack(float time, bool running, bool isCombo);
    /// Resolves one attack on `target`.
    void doDamage();
    /// Applies a change of hit points; `isSkill` marks the changes at the end of a round.
    void takedamage(const DamageInfo& info, bool isSkill);
    /// Ends the fighter's round: ages its buffs, takes the next slot and the round's pending changes.
    void dohuiheComplete();

    void setKongfuIndex(int index);
    /// The slot that round `index` uses.
    Ref<BattleKongfu> getKongfu(int index) const;
    /// Whether this fighter's slot `index` counters the target's.
    bool getIsKeZhi(int index) const;

    /// Adds or renews a buff. It lasts as long as this fighter's own current kungfu says.
    void addBuff(Buff buff);
    void removeBuff(int position);
    void clearBuff();

    /// Sets the start position for stage `index`; `posID` is 0 on the left and 1 on the right.
    void initLevel(int index, int posID);
    /// Starts the walk to the start position.
    void nextMap();
    /// Sets an old clock back to 0: after days of play a float would no longer count single frames.
    void rewindClock();
    /// Makes the view use a new figure for the next fight.
    void renewFigure() { startCellID = CELL_ID++; }

    bool getYunWithBuff() const;                          ///< stunned
    bool getLianjiWithBuff() const;                       ///< attacks in combos
    float getAttWithBuff(float attack) const;             ///< the attack, weakened
    float getDefWithBuff(float defence) const;            ///< the defence, weakened
    bool getIsTargetDefWithBuff() const;                  ///< pierces
    float getTargetDefWithBuff(float defence) const;      ///< the target's defence as this fighter meets it
    bool getWudiWithBuff() const;                         ///< invincible
    bool getZhanshaWithBuff(int fullHp, int left) const;  ///< executes a target with these hit points
    float getXiXueWithBuff(float damage) const;           ///< the life stolen with this damage
    float getFanshangWithBuff(float damage) const;        ///< the part of this damage that is reflected
    bool getFanjiWithBuff() const;                        ///< counters
    float getZhongduWithBuff() const;                     ///< the share of its hit points that each attack costs it

    static inline int CELL_ID = 1;  ///< the next figure id

    int startCellID = CELL_ID++;  ///< the figure of the next fight
    int cellID = 0;               ///< the figure of this fight
    float x = -1;
    float y = 1000;
    float sourceX = 0;  ///< the start position in the current map

    int maxhp = 0;
    int dam = 0;
    int def = 0;
    int hp = 0;
    int mingzhong = 0;    ///< hit
    int shanbi = 0;       ///< dodge
    int baoji = 0;        ///< critical
    int kangbao = 0;      ///< critical resistance
    int podang = 0;       ///< block break
    int gedang = 0;       ///< block
    int constHurtHP = 0;  ///< above 0: the target falls after exactly this many attacks
    std::vector<int> attrib;
    bool isBoss = false;
    Weak<BattleCell> target;

    Callback<void(Ref<BattleKongfu>)> onAttack;
    Callback<void()> onMoveToNextmap;
    Callback<void(const DamageInfo&, bool isSkill)> onTakedamage;
    Callback<void()> onMoving;
    Callback<void(bool isSet, const std::string& name, bool loop)> onAnim;
    Callback<void()> onResetBuff;
    Callback<void(const Buff&)> onAddBuff;
    Callback<void(int position)> onRemoveBuff;
    Callback<void()> onHuihecomp;
    Callback<void()> onFast;

    std::string nickname;
    std::string face;
    int model = 1;
    float scaleX = 1;  ///< facing: -1 for the enemy
    float scale = 1;

    CellStatus status = CellStatus::idle;
    float startStatusTime = 0;
    float lastMoveNextMapTime = 0;
    bool attacked = false;  ///< the current attack has dealt its hit
    bool isLianji = false;  ///< the current attack is a combo attack
    int aimed = 0;          ///< 1 while it is not this fighter's round
    int lianjiNum = 0;      ///< combo attacks left in this round

    std::vector<Ref<BattleKongfu>> kongfu;
    std::vector<Buff> buffs;
    int kongfuIndex = 0;
    Ref<BattleKongfu> curkongfu;

    float allmovingtime = 0.1f;  ///< seconds of a step forward or back
    float movingpixel = 170;
    float myTime = 0;  ///< the fighter's clock, which stands still during the other's round
    bool huiheComplete = false;
    bool isPlayer = false;
    std::map<int, int> kftype2movepixel;  ///< an enemy's step length by kungfu kind
    std::map<int, int> kftype2sound;      ///< an enemy's attack sound by kungfu kind
    int bubbleid = 0;
    int high = 0;
    std::vector<DamageInfo> buffDamageInfos;  ///< the changes it takes when its round ends
    std::vector<int> skill;                   ///< the kungfu ids of the set-up

private:
    void startRound(float time);
    void updateAttack(float time, bool running);
    void updateWalk(float time);
    void stepTo(float progress);
    void playIdle();
    float strike(BattleCell& enemy, DamageInfo& info);
    void queueBacklash(const BattleCell& enemy, float damage);
    bool effectFires() const;
    bool holds(int kind) const;
};

}  // namespace Vorna
