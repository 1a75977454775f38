#pragma once

#include <map>

#include "elements/BattleCellUI.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/combat/battle/FighterHud.h"

namespace Vorna {

class GameObjectLoader;

/// Draws one fighter of a battle: its skeleton, the blows that it takes, its buffs and its death. It follows a
/// `BattleCell` through that one's callbacks. Without a cell it is only a figure, as on the tower's floors.
class BattleCellUILogic final : public ItemLogicOf<BattleCellUI> {
public:
    /// Follows the fighter from now on. `hpbar` must be set.
    void initBattle(const Ref<BattleCell>& c);
    /// Falls, and removes itself two seconds later.
    void Die();

    void loadAnim(int url);
    /// Plays the animation of the present kungfu's set, at once or queued. Gives none when nothing was started.
    Ref<skeleton::TrackEntry> setAnim(bool isSet, std::string_view animation, bool loop, bool replay = true,
                                      float delay = 0);

    int cellID = 0;
    Weak<BattleCellUILogic> target;
    BattleCellUILeftAndRight hpbar;

private:
    using Vec2 = platform::Vec2;

    void onShow() override;
    void onUpdate(int dt) override;
    void onDispose() override;

    /// Calls `visit(slot, handler)` for each of the cell's callbacks and this view's handler of it.
    template <class Visit>
    void forEachHandler(Visit visit);
    void onTakedamage(const DamageInfo& info, bool isSkill);
    void onAttack(Ref<BattleKongfu> used);
    void onMoving();
    void onMoveToNextmap() { setAnim(true, "walk", true); }
    void onAnim(bool isSet, const std::string& animation, bool loop) { setAnim(isSet, animation, loop); }
    void onResetBuff();
    void onAddBuff(const Buff& buff);
    void onvRemoveBuff(int position);
    void onHuihecomp() {}
    void onFast() { isFast = true; }

    /// Every event of this fighter's skeleton is one blow on the opponent.
    void State_Event();
    void playHitSound();
    /// Plays a sound item of the battle package.
    void MyplaySound(std::string_view name, float volume);
    void showKungfuName(const std::string& kungfuName);

    /// Shows part `hitIndex` of `hitLen` of a change of health.
    void takeDamageOnHit(const DamageInfo& info, int hitIndex, int hitLen, bool isSkill);
    void showLabels(const DamageInfo& info, int hitIndex, int hitLen);
    Ref<hurt> addLabel(const std::string& text, float offsetY, float seconds);
    /// A label's travel at a random angle between the two, in degrees from the way that the fighter faces.
    Vec2 randomDrift(float from, float to) const;
    void updateHP(bool tween, int addhp);
    void flinch();
    void block(bool isFirstBlow);
    void dodge();

    void addBuffEffect(const Buff& buff);
    void removeBuffEffect(const Buff& buff);
    /// One that lasts follows the fighter until it is disposed; any other plays once where the fighter stands.
    Ref<GameObjectLoader> playBattleEffect(std::string_view url, bool lasts, float offsetY);
    Ref<GameObjectLoader> playBuffEffect(int id, bool lasts, float offsetY);
    /// Plays a skeleton once, at the point that the opponent strikes.
    void addEff(std::string_view url, float scale);

    /// Empty when there is none, or it has been disposed.
    Ref<BattleCellUILogic> opponent() const;
    /// Seconds; none while the opponent has no skeleton.
    std::optional<float> opponentTimeLeft() const;
    /// Of a bone of the opponent, from its feet and scaled with its figure; none while it lacks that bone.
    Vec2 getBoneLocalPos(std::string_view bone) const;
    /// Of a bone of the opponent, in the map strip.
    Vec2 getBoneWorldPos(std::string_view bone) const;

    /// How far a label travels, and where it starts above the feet.
    static constexpr float piaoPix = 130;
    static constexpr float posPix = -300;

    /// The fight is being resolved at once, so nothing is shown but the outcome.
    bool isFast = false;
    Ref<BattleCell> cell;
    Ref<SkeletonLoader> loader;
    int lasturl = 0;
    /// Cleared with every new figure; figures are drawn with their own skin.
    std::string lastskin;
    /// Engine time; negative unless it is dying.
    float dieTime = -1;
    /// By kungfu id.
    std::map<int, Ref<GameObjectLoader>> buffIndexToEffect;
    int currentAttackNumHit = 0;
    int currentAttackHitIndex = 0;
    /// The change that the opponent's blows are revealing.
    DamageInfo damageInfo;
};

}  // namespace Vorna
