/*
 * Shows one fighter: figure, health bar, buff icons, damage labels and effects, driven by
 * callbacks that it sets on a `BattleCell`. An attack involves two views. The attacker counts the
 * keyed events of its attack animation, the defender stores the change of health, and each event
 * then makes the defender show one part of it. So the attack has to be reported before its damage.
 * The cell's health is already final by then, and the bar is held back by what has not been shown.
 * With `isFast`, labels, effects and this splitting are left out.
 */
#include "vorna-game/combat/battle/BattleCellUILogic.h"

#include <cmath>
#include <numbers>

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/GameObjectLoader.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/cultivation/kungfu/KungfuItems.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"
#include "vorna-system/battle/BattleData.h"
#include "vorna-system/kungfu/kungfuData.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

constexpr float ChestHeight = 150;
constexpr float HeadHeight = 300;
constexpr float DyingSeconds = 2;
constexpr int NumberSize = 35;
constexpr int CriticalSize = 40;
constexpr int WordSize = 48;
constexpr std::string_view White = "ffffff";

/// The numbers of the effects "Buff_NN".
enum BuffEffect { NoEffect, LifeSteal, Combo, Reflect, Weaken, Execute, Pierce, Stun, Invincible, Poison, Counter };

/// What a mark of a change of health adds to its label, and the effect that goes with it.
struct DamageMark {
    // A pointer to a member, so that one loop can test every flag. An empty suffix leaves the
    // label unchanged, and an empty colour keeps the colour it had.
    bool DamageInfo::*flag;
    std::string_view suffix;
    std::string_view color;
    BuffEffect effect;
};

// The order counts when several flags are set: suffixes are joined in this order and the last
// colour wins. Life steal with invincibility reads "吸血无敌" in ff8c47.
constexpr std::array DamageMarks{
    DamageMark{&DamageInfo::isXiXue, "吸血", "8dff93", LifeSteal},
    DamageMark{&DamageInfo::isFanshang, "反伤", "", Reflect},
    DamageMark{&DamageInfo::isFanji, "反击", "", Counter},
    DamageMark{&DamageInfo::isWudi, "无敌", "ff8c47", NoEffect},
    DamageMark{&DamageInfo::isZhongdu, "中毒", "ec93ff", NoEffect},
    DamageMark{&DamageInfo::isZhansha, "", "", Execute},
    DamageMark{&DamageInfo::isChuanci, "", "", Pierce},
};

// Kinds that are not listed get an icon in the buff list but no lasting effect on the figure.
BuffEffect lastingEffectOf(int kungfuKind) {
    switch (kungfuKind) {
        case KungfuKind::weaken: return Weaken;
        case KungfuKind::invincible: return Invincible;
        case KungfuKind::stun: return Stun;
        case KungfuKind::poison: return Poison;
        default: return NoEffect;
    }
}

// Divides before it multiplies, in floating point, so a large value times `parts` cannot overflow
// an int.
int shareOf(int value, int parts, int of) {
    return toInt(static_cast<float>(parts) / static_cast<float>(of) * static_cast<float>(value));
}

/// The label of each of a change's `hitLen` parts. They all show the same share, and never 0 of something.
std::string damageText(const DamageInfo& info, int hitLen) {
    int part = shareOf(info.value, 1, hitLen);
    // A change of -1 in four parts would come to 0 each, so every part shows -1 instead. The
    // labels may therefore add up to more than the change; a change of 0 stays 0.
    if (part == 0) part = std::clamp(info.value, -1, 1);

    std::string text = info.isMiss ? "闪避" : fmt::format("{}{}", info.value > 0 ? "+" : "", part);
    std::string_view color = info.isBaoji ? "fd3131" : White;
    int size = info.isMiss && !info.isGedang ? WordSize : NumberSize;
    if (info.isBaoji) size = CriticalSize;
    // A mark with a suffix overrides what was chosen above: a critical hit with life steal is
    // written at size 35 in green, not at 40 in red.
    for (const DamageMark& mark : DamageMarks) {
        if (!(info.*mark.flag) || mark.suffix.empty()) continue;
        text += mark.suffix;
        size = NumberSize;
        if (!mark.color.empty()) color = mark.color;
    }
    return Utils::colorTxt(color, text, size);
}

/// How far above its true health a fighter's bar stands once part `hitIndex` of a change has been shown.
int healthNotYetShown(const BattleCell& cell, int value, int hitIndex, int hitLen) {
    // With 600 health left after a change of -300 in two parts, the first part gives 300 - 150 =
    // 150, so the bar stands at 750 on its way from 900.
    const int shown = shareOf(value, hitIndex + 1, hitLen);
    // Undoing the change may lead above the maximum, in which case the distance to the maximum is
    // used. The 64-bit sum keeps the subtraction from overflowing.
    const int whole = int64_t{cell.hp} - value > cell.maxhp ? cell.maxhp - cell.hp : -value;
    const bool isLastPart = hitIndex + 1 == hitLen;
    // The last part gives 0, so the bar ends on the true health whatever the rounding. A fighter
    // already at 0 after damage also gets 0 from the first part on, in step with its death
    // animation.
    return !isLastPart && int64_t{cell.hp} + shown > 0 ? whole + shown : 0;
}

}  // namespace

// The one list of slots and their handlers. `initBattle` uses it to assign and `onDispose` to
// compare, so a callback added here is both set and released. The comparison relies on two binds
// of the same method and object being equal.
template <class Visit>
void BattleCellUILogic::forEachHandler(Visit visit) {
    using Self = BattleCellUILogic;
    const auto each = [&]<class Slot>(Slot& slot, auto handler) { visit(slot, Slot(bind(this, handler))); };
    each(cell->onTakedamage, &Self::onTakedamage);
    each(cell->onAttack, &Self::onAttack);
    each(cell->onMoving, &Self::onMoving);
    each(cell->onResetBuff, &Self::onResetBuff);
    each(cell->onAddBuff, &Self::onAddBuff);
    each(cell->onRemoveBuff, &Self::onvRemoveBuff);
    each(cell->onMoveToNextmap, &Self::onMoveToNextmap);
    each(cell->onAnim, &Self::onAnim);
    each(cell->onHuihecomp, &Self::onHuihecomp);
    each(cell->onFast, &Self::onFast);
}

void BattleCellUILogic::onShow() { loader = make<SkeletonLoader>(model().loader); }

// `cell` has to be set before `setAnim`, which reads the kungfu in use from it. `cellID` is copied
// because the cell object may later stand for another figure, which `onMoving` checks. Assigning
// the slots replaces the handlers of any earlier view of this cell.
void BattleCellUILogic::initBattle(const Ref<BattleCell>& c) {
    isFast = false;
    cell = c;
    cellID = c->cellID;
    model().setXY(c->x, c->y);
    hpbar.model->setText(c->nickname);
    hpbar.face->setUrl(UserSystemUtils::getResUrl(c->face));

    loadAnim(c->model);
    if (c->hp <= 0) {
        setAnim(true, "death", false);
    } else {
        setAnim(true, c->status == CellStatus::moveNextMap ? "walk" : "idle", true);
    }
    loader->setScaleX(c->scale * c->scaleX);
    loader->setScaleY(c->scale);
    updateHP(false, 0);
    forEachHandler([](auto& slot, const auto& handler) { slot = handler; });
    onResetBuff();
}

// Without replay, a death animation that the last blow has already started runs on instead of
// beginning again.
void BattleCellUILogic::Die() {
    dieTime = BattleData::engineTime() + DyingSeconds;
    setAnim(true, "death", false, false);
}

// A negative `dieTime` means that no removal is due. It is reset first so that the removal is
// scheduled once, and the disposal waits for `callLater` because this runs inside the view's own
// update.
void BattleCellUILogic::onUpdate(int /*dt*/) {
    if (dieTime < 0 || BattleData::engineTime() <= dieTime) return;
    dieTime = -1;
    TimeDriver::instance.callLater(bind(component(), &ui::Widget::dispose));
}

void BattleCellUILogic::onDispose() {
    hpbar = {};
    if (!cell) return;
    // A newer view may be following the same fighter by now.
    forEachHandler([](auto& slot, const auto& handler) {
        if (slot == handler) slot = nullptr;
    });
}

// The exchange stores the new number while comparing it with the old one. The same figure again
// keeps the skeleton it has.
void BattleCellUILogic::loadAnim(int url) {
    if (url == std::exchange(lasturl, url)) return;
    lastskin.clear();
    loader->loadAnim(url, bind(this, &BattleCellUILogic::State_Event));
}

// Plays from the action set of the kungfu in use, or asks for set 0 when there is none.
Ref<skeleton::TrackEntry> BattleCellUILogic::setAnim(bool isSet, std::string_view animation, bool loop, bool replay,
                                                     float delay) {
    const int action = cell && cell->curkongfu ? cell->curkongfu->action() : 0;
    return loader->setAnimBattle(isSet, action, animation, loop, replay, delay);
}

void BattleCellUILogic::onMoving() {
    // The cell is placed for its next figure before that one's view takes over; the fallen stay where they lie.
    if (cell->cellID == cellID) model().setX(cell->x);
}

void BattleCellUILogic::onAttack(Ref<BattleKongfu> used) {
    const Ref<skeleton::TrackEntry> attack = setAnim(true, "attack", false);
    if (cell->isLianji) playBuffEffect(Combo, false, ChestHeight);
    currentAttackHitIndex = 0;
    // Every keyed event of the attack counts as one blow. If no animation started the count is 0,
    // and the defender shows its damage at once.
    currentAttackNumHit = attack ? static_cast<int>(attack->animation->events.size()) : 0;
    if (attack) cell->curkongfu->attackAnimTime = attack->animation->duration;
    // Queued behind the attack, so the fighter returns to idle by itself.
    setAnim(false, "idle", true);
    if (cell->isPlayer && !isFast) showKungfuName(used->kf->name());
}

void BattleCellUILogic::showKungfuName(const std::string& kungfuName) {
    constexpr float ScreenWidth = 750;
    constexpr float BannerHeight = 500;
    const Ref<ui::Component> map = model().parent();
    const Ref<ItemKungfuName> banner = ItemKungfuName::create();
    map->addChild(banner);
    banner->logic()->initName(kungfuName, bind(banner, &ui::Widget::dispose));

    const auto spot = static_cast<float>(platform::Random::range(250, 400));
    // Chosen in screen coordinates and mirrored for a fighter facing the other way: 300 becomes
    // 750 - 300 = 450. Taking off the map's x turns it into a place on the map, so the banner
    // appears on screen however far the map has moved.
    const float onScreen = cell->scaleX < 0 ? ScreenWidth - spot : spot;
    banner->setXY(onScreen - map->x() - banner->width() / 2, model().y() - BannerHeight);
}

void BattleCellUILogic::onTakedamage(const DamageInfo& info, bool isSkill) {
    if (isSkill || isFast) return takeDamageOnHit(info, 0, 1, isSkill);
    damageInfo = info;
    const Ref<BattleCellUILogic> attacker = opponent();
    // With no attacker or no keyed events, nothing would ever call for the stored change, so it is
    // shown whole.
    if (!attacker || attacker->currentAttackNumHit == 0) takeDamageOnHit(info, 0, 1, false);
}

// Runs in the attacker's view but shows the damage in the defender's. The index check ignores
// events beyond the counted blows.
void BattleCellUILogic::State_Event() {
    const Ref<BattleCellUILogic> defender = opponent();
    if (isFast || !defender || currentAttackHitIndex >= currentAttackNumHit) return;
    defender->takeDamageOnHit(defender->damageInfo, currentAttackHitIndex++, currentAttackNumHit, false);
    playHitSound();
}

// The player's sound comes from the kungfu itself; other fighters look theirs up by kungfu type,
// and a type without an entry is silent.
void BattleCellUILogic::playHitSound() {
    if (!cell->curkongfu) return;
    const kungfuData& kungfu = *cell->curkongfu->kf;
    if (cell->isPlayer) return MyplaySound(std::to_string(kungfu.playerSound()), 1);
    if (const auto sound = cell->kftype2sound.find(kungfu.type()); sound != cell->kftype2sound.end()) {
        MyplaySound(std::to_string(sound->second), 1);
    }
}

void BattleCellUILogic::MyplaySound(std::string_view name, float volume) {
    GameC::widget->playSound("battle", name, volume);
}

void BattleCellUILogic::takeDamageOnHit(const DamageInfo& info, int hitIndex, int hitLen, bool isSkill) {
    for (const DamageMark& mark : DamageMarks) {
        if (info.*mark.flag && mark.effect != NoEffect) playBuffEffect(mark.effect, false, ChestHeight);
    }
    if (!isFast) showLabels(info, hitIndex, hitLen);

    updateHP(true, healthNotYetShown(*cell, info.value, hitIndex, hitLen));
    // Since the health is already final, a deadly attack starts the death animation at its first
    // blow. Death comes before all other reactions.
    if (cell->hp < 1) {
        setAnim(true, "death", false);
    } else if (isSkill) {
        // Damage or healing by a skill shows its numbers but does not interrupt what the figure is
        // playing.
        return;
    } else if (info.isMiss) {
        if (hitIndex == 0) dodge();
    } else if (info.isGedang) {
        block(hitIndex == 0);
    } else {
        flinch();
    }
}

void BattleCellUILogic::showLabels(const DamageInfo& info, int hitIndex, int hitLen) {
    const bool isFirstBlow = hitIndex == 0;
    if (info.isGedang && isFirstBlow) {
        const Ref<hurt> word = addLabel(Utils::colorTxt(White, "格挡", WordSize), posPix - 40, 2);
        // In front of the fighter, clear of the numbers.
        word->setX(word->x() + cell->scaleX * piaoPix);
        word->tweenMove(word->position() + randomDrift(-80, -5), 1.2f);
        word->tweenFade(0, 0.1f)->setDelay(1.5f);
    }
    // An attack that misses gets one label, however many blows it has.
    if (info.isMiss && !isFirstBlow) return;

    const Ref<hurt> label = addLabel(damageText(info, hitLen), posPix, 1.5f);
    // Red does not show inside an outline of ink.
    if (info.isBaoji) label->txt->setOutline(platform::Color::rgb(0xfff3c4), 4);
    if (info.isMiss) {
        label->tweenMove(label->position() + randomDrift(-70, -20), 1.5f);
        label->tweenFade(0, 0.5f)->setDelay(1);
    } else {
        // Earlier blows rise further, so that the numbers of one attack do not end on top of each other.
        const float room = static_cast<float>((hitLen - 1 - hitIndex) * WordSize);
        label->tweenMoveY(label->y() - piaoPix - room, 1);
    }
}

// The label is a child of the map beside the figure, so it does not move, mirror or vanish with
// the fighter.
Ref<hurt> BattleCellUILogic::addLabel(const std::string& text, float offsetY, float seconds) {
    Ref<hurt> label = hurt::create();
    label->txt->setText(text);
    label->setXY(model().x(), model().y() + offsetY);
    model().parent()->addChild(label);
    label->logic()->MyShow(seconds);
    return label;
}

// Angles are in degrees and y points down, so negative ones lead upwards. At -60 the drift is half
// of `piaoPix` to the side and about 0.87 of it up. `scaleX` turns the side with the fighter.
platform::Vec2 BattleCellUILogic::randomDrift(float from, float to) const {
    const float angle = platform::Random::range(from, to) * std::numbers::pi_v<float> / 180;
    return {cell->scaleX * std::cos(angle) * piaoPix, std::sin(angle) * piaoPix};
}

// `addhp` is the part of a change still to be shown, added to the true health; the sum is kept
// from falling below 0.
void BattleCellUILogic::updateHP(bool tween, int addhp) {
    const double shown = std::max(0, cell->hp + addhp);
    hpbar.hp->setMax(cell->maxhp);
    if (tween) {
        hpbar.hp->tweenValue(shown, 0.3f);
    } else {
        hpbar.hp->setValue(shown);
    }
}

void BattleCellUILogic::flinch() {
    addEff("dajitexiao2", 0.65f);
    setAnim(true, "hit", false);
    setAnim(false, "idle", true);
}

void BattleCellUILogic::block(bool isFirstBlow) {
    addEff("dajitexiao4", 1);
    // The guard is taken up at the first blow only. When it is the current animation already,
    // `setAnim` gives none and no second return to idle is queued.
    if (!isFirstBlow || !setAnim(true, "Blocking", true, false)) return;
    if (const std::optional<float> attackLeft = opponentTimeLeft()) setAnim(false, "idle", true, true, *attackLeft);
}

/// Hops back, and is home again when the attack ends.
void BattleCellUILogic::dodge() {
    constexpr float HopLength = 100;
    const float attackTime = opponentTimeLeft().value_or(0);
    // For an attack with 1.6 seconds left, the hop takes 0.5 back, waits 0.6 and takes 0.5 home.
    // With 0.4 left it is 0.2 each way without a wait. Both targets come from the cell's position,
    // so repeated dodges do not add up.
    const float moveTime = std::min(attackTime, 1.0f);
    model().tweenMove({cell->x - HopLength * cell->scaleX, cell->y}, moveTime / 2)->onComplete(guarded(this, [=, this] {
        model().tweenMove({cell->x, cell->y}, moveTime / 2)->setDelay(attackTime - moveTime);
    }));
    playBattleEffect("Move", false, ChestHeight);
}

// Rebuilds icons and effects in the order of `cell->buffs`. `onvRemoveBuff` finds an icon by its
// position, so the list must keep that order.
void BattleCellUILogic::onResetBuff() {
    for (const auto& [kungfu, effect] : std::exchange(buffIndexToEffect, {})) effect->dispose();
    hpbar.list->removeChildren(true);
    for (const Buff& buff : cell->buffs) onAddBuff(buff);
}

void BattleCellUILogic::onAddBuff(const Buff& buff) {
    const Ref<bufficon> icon = bufficon::create();
    icon->logic()->setIcon(buff);
    addBuffEffect(buff);
    hpbar.list->addChild(icon);
}

void BattleCellUILogic::onvRemoveBuff(int position) {
    // The effect goes first, because the buff is read from the icon that the next line disposes.
    removeBuffEffect(hpbar.list->getChildAt<bufficon>(position)->logic()->buff);
    hpbar.list->removeChildAt(position, true);
}

void BattleCellUILogic::addBuffEffect(const Buff& buff) {
    const kungfuData& kungfu = *buff.kf->kf;
    const BuffEffect id = lastingEffectOf(kungfu.type());
    if (id == NoEffect) return;
    // Gives none with `isFast`, so the map holds only effects that exist.
    if (const auto effect = playBuffEffect(id, true, id == Stun ? HeadHeight : ChestHeight)) {
        buffIndexToEffect[kungfu.id()] = effect;
    }
}

// Takes the entry out of the map before disposing the effect. A buff without a lasting effect has
// no entry, and nothing happens.
void BattleCellUILogic::removeBuffEffect(const Buff& buff) {
    if (const auto held = buffIndexToEffect.extract(buff.kf->kf->id())) held.mapped()->dispose();
}

// The number is padded to two digits: `LifeSteal` is 1 and gives "Buff_01", `Counter` is 10 and
// gives "Buff_10". The order of `BuffEffect` must therefore match the names of the resources.
Ref<GameObjectLoader> BattleCellUILogic::playBuffEffect(int id, bool lasts, float offsetY) {
    return playBattleEffect(fmt::format("Buff_{:02}", id), lasts, offsetY);
}

Ref<GameObjectLoader> BattleCellUILogic::playBattleEffect(std::string_view url, bool lasts, float offsetY) {
    if (isFast) return nullptr;
    // A lasting effect is a child of the figure and moves with it, so it is placed from the
    // figure's own origin. A passing one is put on the map at the feet and stays there. `offsetY`
    // is subtracted because y points down.
    const Vec2 feet = lasts ? Vec2() : model().position();
    return make<GameObjectLoader>(lasts ? component() : model().parent(), url, nullptr, !lasts,
                                  platform::Vec3{-cell->scaleX, 1, 1}, Vec2{feet.x, feet.y - offsetY});
}

// Plays at the bone "Hit" of the opponent's figure, not of this one. The host disposes itself
// after one pass.
void BattleCellUILogic::addEff(std::string_view url, float scale) {
    if (isFast) return;
    const auto host = make<ui::Loader3D>();
    host->setScale(scale, scale);
    host->setPosition(getBoneWorldPos("Hit"));
    model().parent()->addChild(host);
    make<SkeletonLoader>(host, true)->loadAnim(url);
}

// The link is weak, so two fighters do not keep each other's views alive. A view that is gone or
// disposed counts as no opponent.
Ref<BattleCellUILogic> BattleCellUILogic::opponent() const {
    const Ref<BattleCellUILogic> other = target.lock();
    return other && !other->IsDisposed() ? other : nullptr;
}

// What remains of the animation on the opponent's track 0, or nothing while it has no figure or
// plays nothing. `block` and `dodge` time themselves by this.
std::optional<float> BattleCellUILogic::opponentTimeLeft() const {
    const Ref<BattleCellUILogic> other = opponent();
    const auto figure = other ? other->loader->animation() : nullptr;
    const auto playing = figure ? figure->state()->getCurrent(0) : nullptr;
    if (!playing) return std::nullopt;
    return playing->animationEnd() - playing->animationTime();
}

// Measures on the opponent's skeleton, from its origin and with y up. Without a figure or such a
// bone it gives zero, which `getBoneWorldPos` turns into the opponent's feet.
platform::Vec2 BattleCellUILogic::getBoneLocalPos(std::string_view bone) const {
    const Ref<BattleCellUILogic> other = opponent();
    const auto figure = other ? other->loader->animation() : nullptr;
    const auto found = figure ? figure->skeleton()->findBone(bone) : std::nullopt;
    if (!found) return {};
    const platform::Vec3 scale = figure->sceneObject()->localScale;
    return {found->worldX * scale.x, found->worldY * scale.y};
}

platform::Vec2 BattleCellUILogic::getBoneWorldPos(std::string_view bone) const {
    const Ref<BattleCellUILogic> other = opponent();
    if (!other) return model().position();
    const Vec2 feet = other->model().position();
    const Vec2 local = getBoneLocalPos(bone);
    // The bone's y points up and the map's points down, hence the subtraction: feet at 800 and a
    // bone 120 above them give 680.
    return {feet.x + local.x, feet.y - local.y};
}

}  // namespace Vorna
