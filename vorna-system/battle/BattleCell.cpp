/*
 * Drives one fighter through the rounds of a battle, one status at a time. update runs the cycle
 * of idle, step forward, attack and step back; a stun takes the place of the attack, and the walk
 * to the next map runs apart from it. doDamage hits the target at once, while what the blow earns
 * or costs the attacker waits in buffDamageInfos until dohuiheComplete ends the round. Buffs keep
 * the kungfu that caused them, and their effects are read anew for each blow. The time passed in
 * and myTime must be the same clock, since stamps are taken from both.
 */
#include "vorna-system/battle/BattleCell.h"

#include "vorna-platform/engine/Random.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/common/Ids.h"
#include "vorna-system/kungfu/MartialSystem.h"

#include <algorithm>
#include <cmath>

namespace Vorna {

namespace {

constexpr float waitSeconds = 1;
constexpr float stunSeconds = 3;
constexpr float oldClockSeconds = 4096;
constexpr float walkPixelsPerSecond = 400;
constexpr float criticalFactor = 1.5f;
constexpr float blockFactor = 0.7f;
constexpr float mapWidth = 750;
constexpr float leftStart = 150;
constexpr float rightStart = 600;

int kindOf(const Ref<BattleKongfu>& slot) { return slot->kf->type(); }

/// These effects go on the target of a hit; all others on the attacker, at the start of its round.
bool isDebuff(int kind) { return kind == KungfuKind::weaken || kind == KungfuKind::stun || kind == KungfuKind::poison; }

/// These effects work in the opponent's round, so they outlast their holder's by one.
bool isDefensive(int kind) {
    return kind == KungfuKind::reflect || kind == KungfuKind::invincible || kind == KungfuKind::counter;
}

/// The share of `mine` in the two values, or `bound` when both are 0.
float contest(int mine, int theirs, float bound) {
    // The sum is taken in 64 bits so that two large values cannot wrap. 300 against 100 gives
    // 0.75.
    const int64_t total = int64_t{mine} + theirs;
    return total == 0 ? bound : static_cast<float>(mine) / static_cast<float>(total);
}

}  // namespace

int BattleKongfu::action() const { return kf->actionId(); }

// Two buffs are equal when they come from the same kungfu; the rounds left do not count. addBuff
// finds the one to renew by this.
bool Buff::operator==(const Buff& other) const { return kf->kf->id() == other.kf->kf->id(); }

float BattleCell::hitMin() { return Constants::hitMin(); }
float BattleCell::frenzyMax() { return Constants::frenzyMax(); }
float BattleCell::deblockingMin() { return Constants::deblockingMin(); }
float BattleCell::restraintgains() { return Constants::restraintGains(); }

void BattleCell::update(float time, bool running) {
    const float elapsed = time - startStatusTime;
    const float stepped = std::min(1.0f, elapsed / allmovingtime);
    switch (status) {
        case CellStatus::None:
            if (running && elapsed > waitSeconds) {
                setKongfuIndex(0);
                clearBuff();
                nextStatus(CellStatus::idle, time);
            }
            break;
        case CellStatus::Yun:
            if (elapsed > stunSeconds) dohuiheComplete();
            break;
        case CellStatus::idle:
            if (running && aimed == 0 && elapsed > waitSeconds) startRound(time);
            break;
        case CellStatus::moving:
            stepTo(stepped);
            if (stepped >= 1) startAttack(time, running, false);
            break;
        case CellStatus::attack: updateAttack(time, running); break;
        case CellStatus::movingback:
            stepTo(1 - stepped);
            if (stepped >= 1) dohuiheComplete();
            break;
        case CellStatus::moveNextMap: updateWalk(time); break;
        case CellStatus::end:
        case CellStatus::beingAttacked: break;
    }
}

void BattleCell::nextStatus(CellStatus next, float time) {
    status = next;
    startStatusTime = time;
    lastMoveNextMapTime = time;
}

void BattleCell::startRound(float time) {
    buffDamageInfos.clear();
    nextStatus(getYunWithBuff() ? CellStatus::Yun : CellStatus::moving, time);
    lianjiNum = 0;
    // Debuffs are left out here because strike makes its own roll for them when the blow lands.
    if (!effectFires() || isDebuff(kindOf(curkongfu))) return;
    addBuff({.kf = curkongfu});
    if (getLianjiWithBuff()) lianjiNum = toInt(curkongfu->kf->value0(isPlayer));
}

void BattleCell::startAttack(float time, bool running, bool isCombo) {
    attacked = false;
    isLianji = isCombo;
    nextStatus(CellStatus::attack, time);
    if (running) onAttack(curkongfu);
}

void BattleCell::updateAttack(float time, bool running) {
    const float elapsed = time - startStatusTime;
    // The test on elapsed puts the damage in a later update than the start of the attack, and
    // attacked lets it fall once per blow.
    if (running && !attacked && elapsed > 0) {
        doDamage();
        attacked = true;
    }
    if (elapsed <= (curkongfu ? curkongfu->attackAnimTime : 0)) return;
    // Each further blow restarts the attack and clears attacked, so a lianjiNum of 2 makes three
    // blows in all.
    if (running && getLianjiWithBuff() && lianjiNum >= 1) {
        startAttack(time, true, true);
        --lianjiNum;
    } else {
        nextStatus(target->hp < 1 ? CellStatus::end : CellStatus::movingback, time);
    }
}

void BattleCell::updateWalk(float time) {
    // Moves by the time since the last update, not since the start of the walk: a map's width of
    // 750 at 400 a second takes 1.875 seconds.
    x += walkPixelsPerSecond * (time - lastMoveNextMapTime);
    if (x > sourceX) {
        x = sourceX;
        nextStatus(CellStatus::idle, time);
        playIdle();
    }
    onMoving();
    lastMoveNextMapTime = time;
}

void BattleCell::stepTo(float progress) {
    x = sourceX + progress * movingpixel * scaleX;
    onMoving();
}

void BattleCell::playIdle() { onAnim(true, "idle", true); }

bool BattleCell::effectFires() const { return platform::Random::value() < curkongfu->kf->jilv(isPlayer); }

void BattleCell::doDamage() {
    const Ref<BattleCell> enemy = target.lock();
    DamageInfo info;
    info.isMiss = platform::Random::value() >= std::max(contest(mingzhong, enemy->shanbi, hitMin()), hitMin());
    float damage = info.isMiss ? 0 : strike(*enemy, info);
    // A fixed blow replaces the damage worked out above, even the 0 of a miss: 1000 hit points and
    // a constHurtHP of 3 give 334.
    if (constHurtHP > 0) damage = std::ceil(static_cast<float>(enemy->maxhp) / static_cast<float>(constHurtHP));

    info.value = -toInt(damage);
    // A float cannot hold every large count of hit points, and an execution must leave none.
    if (info.isZhansha && constHurtHP <= 0) info.value = std::min(info.value, -enemy->hp);
    enemy->takedamage(info, false);
    queueBacklash(*enemy, damage);
}

/// Works out the damage of an attack that has hit and marks in `info` what happened.
float BattleCell::strike(BattleCell& enemy, DamageInfo& info) {
    // Comes before the damage, so a target weakened now already defends with less against this
    // very blow.
    if (effectFires() && isDebuff(kindOf(curkongfu))) enemy.addBuff({.kf = curkongfu});

    info.isBaoji = platform::Random::value() < std::min(contest(baoji, enemy.kangbao, frenzyMax()), frenzyMax());
    info.isChuanci = getIsTargetDefWithBuff();
    float damage = getAttWithBuff(static_cast<float>(dam)) -
                   getTargetDefWithBuff(enemy.getDefWithBuff(static_cast<float>(enemy.def)));
    if (getIsKeZhi(kongfuIndex)) damage *= 1 + restraintgains();
    // Attack 100 against defence 40 leaves 60; a critical hit makes it 90, a block 42. A critical
    // hit is never blocked, as the block is rolled only without one.
    if (info.isBaoji) {
        damage *= criticalFactor;
    } else if (platform::Random::value() > std::max(contest(podang, enemy.gedang, deblockingMin()), deblockingMin())) {
        info.isGedang = true;
        damage *= blockFactor;
    }

    info.isWudi = enemy.getWudiWithBuff();
    if (info.isWudi) return 0;
    // Comes after the return for an invincible target, which takes 0. Any other blow that hits
    // does at least 1, even where defence exceeds attack.
    damage = std::max(damage, 1.0f);
    info.isZhansha = getZhanshaWithBuff(enemy.maxhp, enemy.hp);
    if (info.isZhansha) damage = std::max(damage, static_cast<float>(enemy.hp));

    if (const int stolen = toInt(getXiXueWithBuff(damage)); stolen >= 1) {
        buffDamageInfos.push_back({.value = stolen, .isXiXue = true});
    }
    return damage;
}

/// Notes what an attack costs the attacker; it pays when its round ends.
void BattleCell::queueBacklash(const BattleCell& enemy, float damage) {
    if (damage > 0) {
        if (const float reflected = enemy.getFanshangWithBuff(damage); reflected > 0) {
            buffDamageInfos.push_back({.value = -toInt(reflected), .isFanshang = true});
        }
        if (enemy.getFanjiWithBuff()) buffDamageInfos.push_back({.value = -enemy.dam, .isFanji = true});
    }
    // Poison on the attacker bites after a miss too, as it stands outside the test for damage.
    if (const float poison = getZhongduWithBuff(); poison > 0) {
        buffDamageInfos.push_back({.value = -toInt(poison * static_cast<float>(maxhp)), .isZhongdu = true});
    }
}

void BattleCell::takedamage(const DamageInfo& info, bool isSkill) {
    // Losses are negative and gains positive. The sum is taken in 64 bits and kept between 0 and
    // maxhp: 90 of 100 plus 30 ends at 100.
    hp = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(maxhp, int64_t{hp} + info.value)));
    onTakedamage(info, isSkill);
}

void BattleCell::dohuiheComplete() {
    // Runs backwards because removeBuff closes the gap, which would make a forward walk skip a
    // buff. One with a count of 2 survives this round's end and goes at the next.
    for (int i = static_cast<int>(buffs.size()) - 1; i >= 0; --i) {
        if (--buffs.at(i).count <= 0) removeBuff(i);
    }
    nextStatus(CellStatus::idle, myTime);
    setKongfuIndex(kongfuIndex + 1);
    // The queue is emptied before it is paid, so a hook that adds an entry meanwhile cannot
    // disturb the loop.
    for (const DamageInfo& change : std::exchange(buffDamageInfos, {})) takedamage(change, true);
    huiheComplete = true;
    onHuihecomp();
}

void BattleCell::setKongfuIndex(int index) {
    // The index keeps growing from round to round; getKongfu wraps it, so index 7 with three
    // kungfu takes slot 1.
    kongfuIndex = index;
    curkongfu = kongfu.empty() ? make<BattleKongfu>(MartialSystemUtils::getKungfu(MartialSystemUtils::firstKungfu))
                               : getKongfu(index);
    if (isPlayer) {
        movingpixel = static_cast<float>(curkongfu->kf->playerMove());
    } else if (!kftype2movepixel.empty()) {
        const auto step = kftype2movepixel.find(kindOf(curkongfu));
        movingpixel = step == kftype2movepixel.end() ? 0 : static_cast<float>(step->second);
    }
    playIdle();
}

Ref<BattleKongfu> BattleCell::getKongfu(int index) const {
    return kongfu.empty() ? curkongfu : kongfu.at(index % std::ssize(kongfu));
}

bool BattleCell::getIsKeZhi(int index) const {
    // Both sides use the same index, but each wraps it by its own list: index 4 sets slot 1 of
    // three against slot 0 of two.
    return BattleSystem::isKezhi(kindOf(getKongfu(index)), kindOf(target->getKongfu(index))) == 1;
}

void BattleCell::addBuff(Buff buff) {
    buff.count = curkongfu->kf->huihe(isPlayer) + (isDefensive(kindOf(curkongfu)) ? 1 : 0);
    // The same kungfu renews its buff in place, so it neither stacks nor calls onAddBuff again.
    if (const auto held = std::ranges::find(buffs, buff); held != buffs.end()) {
        *held = buff;
        return;
    }
    buffs.push_back(buff);
    onAddBuff(buff);
}

void BattleCell::removeBuff(int position) {
    if (position < 0 || position >= std::ssize(buffs)) throw std::out_of_range("no such buff");
    buffs.erase(buffs.begin() + position);
    onRemoveBuff(position);
}

void BattleCell::clearBuff() {
    buffs.clear();
    onResetBuff();
}

void BattleCell::initLevel(int index, int posID) {
    sourceX = static_cast<float>(index) * mapWidth + (posID == 0 ? leftStart : rightStart);
}

void BattleCell::nextMap() {
    nextStatus(CellStatus::moveNextMap, myTime);
    onMoveToNextmap();
}

void BattleCell::rewindClock() {
    if (myTime < oldClockSeconds) return;
    // The stamps move back along with the clock, so elapsed times stay the same: a stamp of 4998
    // at 5000 becomes -2 at 0. Small values keep a float fine enough for short frames.
    startStatusTime -= myTime;
    lastMoveNextMapTime -= myTime;
    myTime = 0;
}

bool BattleCell::holds(int kind) const {
    return std::ranges::any_of(buffs, [&](const Buff& buff) { return kindOf(buff.kf) == kind; });
}

bool BattleCell::getYunWithBuff() const { return holds(KungfuKind::stun); }
bool BattleCell::getLianjiWithBuff() const { return holds(KungfuKind::combo); }
bool BattleCell::getIsTargetDefWithBuff() const { return holds(KungfuKind::pierce); }
bool BattleCell::getWudiWithBuff() const { return holds(KungfuKind::invincible); }
bool BattleCell::getFanjiWithBuff() const { return holds(KungfuKind::counter); }
float BattleCell::getTargetDefWithBuff(float defence) const { return getIsTargetDefWithBuff() ? 0 : defence; }

float BattleCell::getAttWithBuff(float attack) const {
    for (const Buff& buff : buffs) {
        // Weakenings from different kungfu multiply: two of 0.5 leave a quarter.
        if (kindOf(buff.kf) == KungfuKind::weaken) attack *= buff.kf->kf->value1(isPlayer);
    }
    return attack;
}

float BattleCell::getDefWithBuff(float defence) const {
    for (const Buff& buff : buffs) {
        if (kindOf(buff.kf) == KungfuKind::weaken) defence *= buff.kf->kf->value0(isPlayer);
    }
    return defence;
}

// Judged on the hit points before the blow: with a share of 0.25 and 1000 in full, a target at 249
// is executed and one at 250 is not.
bool BattleCell::getZhanshaWithBuff(int fullHp, int left) const {
    return std::ranges::any_of(buffs, [&](const Buff& buff) {
        return kindOf(buff.kf) == KungfuKind::execute &&
               buff.kf->kf->value0(isPlayer) * static_cast<float>(fullHp) > static_cast<float>(left);
    });
}

float BattleCell::getXiXueWithBuff(float damage) const {
    float stolen = 0;
    for (const Buff& buff : buffs) {
        if (kindOf(buff.kf) == KungfuKind::lifeSteal) stolen += buff.kf->kf->value0(isPlayer) * damage;
    }
    return stolen;
}

float BattleCell::getFanshangWithBuff(float damage) const {
    // Without this the full damage would come back, since the loop below starts from it.
    if (!holds(KungfuKind::reflect)) return 0;
    for (const Buff& buff : buffs) {
        if (kindOf(buff.kf) == KungfuKind::reflect) damage *= buff.kf->kf->value0(isPlayer);
    }
    return std::max(damage, 1.0f);
}

float BattleCell::getZhongduWithBuff() const {
    float share = 0;
    for (const Buff& buff : buffs) {
        if (kindOf(buff.kf) == KungfuKind::poison) share += buff.kf->kf->value0(isPlayer);
    }
    return share;
}

}  // namespace Vorna
