/*
 * Carries a run through the loft in the save, from one fight to the next. `addCount` sets the
 * run's difficulty, next floor and full hit points, `addBuffs` records choices by floor, and
 * `startBattle` turns both into a prepared fight. The battle reports back through `takedamage`,
 * which moves the run up after a win and keeps the remaining hit points for the next fight.
 */
#include "vorna-system/loft/BattleLouSystem.h"

#include "vorna-data/config/BattleTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

// Marks a run not yet fought in, apart from 0, which `battleing` takes as the end of the run.
constexpr int fullHp = -1;
constexpr int floorsPerBoss = 5;
constexpr int healingBuff = 10;

}  // namespace

BattleLouSystem::BattleLouSystem() : BattleMode(BattleType::lou) {
    for (const auto& row : GTreasureLoftConfig::getGDic()) _map[row->difficulty].insert_or_assign(row->checkpoint, row);
}

void BattleLouSystem::onInitSystem() {
    IBSystem::onInitSystem();
    bd->takeDamage = bind(this, &BattleLouSystem::takedamage);
    bd->setSaveData(saveData);
    // The buffs chosen today that the tables lost since are gone: nothing reads a buff but by its row.
    if (auto& chosen = saveData->buffLevel) {
        for (const int floor : chosen->getSortedMapKeys()) {
            // A copy, so the trimmed list has to be put back.
            std::vector<int> buffs = chosen->get(floor);
            if (std::erase_if(buffs, [](int id) { return !GBuffConfig::getG(id); }) > 0) chosen->put(floor, buffs);
        }
    }
}

void BattleLouSystem::onUpdate(int dt) {
    bd->onUpdate(dt);
    redDot(RedDot::loft).setRedPositionNum(BattleLouSystemUtils::tiaozhanAble() || battleing());
}

void BattleLouSystem::addCount(const Floor& floor) {
    SDBattleLouData& save = *saveData;
    // The day is settled before the wins are read: a new one drops them and the buffs, so the run
    // starts at floor 1, while a win of floor 7 earlier today starts it at 8.
    if (beginDay()) {
        save.winLevel.reset();
        save.buffLevel.emplace();
    }
    // Noted by difficulty, so the first entry to each one leaves the count alone.
    if (!addOnce(save.noFirstPlay, floor->difficulty)) SavedRows::raise(save.count);
    save.difficulty = floor->difficulty;
    save.level = (save.winLevel ? save.winLevel->get(floor->difficulty) : 0) + 1;
    save.hp = fullHp;
}

void BattleLouSystem::addBuffs(const std::vector<int>& gBuffConfigs, const Floor& floor) {
    ensure(saveData->buffLevel).put(floor->id, gBuffConfigs);
}

void BattleLouSystem::startBattle(const Floor& floor) {
    // Kept because `takedamage` learns the result but not the floor.
    config = floor;
    std::vector<int> buffs;
    if (saveData->buffLevel) {
        for (const auto& chosen : *saveData->buffLevel) buffs.insert(buffs.end(), chosen.begin(), chosen.end());
    }
    prepare(floor->mapid, floor->attribute, floor->skill, floor->model, buffs);

    BattleCell& player = *bd->player();
    if (saveData->hp != fullHp) player.hp = saveData->hp;
    // Heals after the carried hit points are set: 400 of 1000 with a share of 0.5 becomes 700.
    player.hp += toInt(healingAt(floor) * static_cast<float>(player.maxhp - player.hp));
}

/// The share of the missing hit points that the last healing buff chosen for this very floor restores.
float BattleLouSystem::healingAt(const Floor& floor) const {
    float share = 0;
    if (!saveData->buffLevel) return share;
    for (int id : saveData->buffLevel->get(floor->id)) {
        const auto buff = GBuffConfig::getG(id);
        if (buff && toInt(buff->jump.at(0)) == healingBuff) share = buff->jump.at(1);
    }
    return share;
}

void BattleLouSystem::takedamage(bool isWin) {
    // Passes a copy, so that the floor holds even if `config` is assigned during the call.
    if (isWin) passFloor(Floor(config));
    saveData->hp = bd->player()->hp;
    QuestSystem::onQuestEvent(QuestEvent::loftFight);
}

void BattleLouSystem::passFloor(const Floor& floor) {
    SDBattleLouData& save = *saveData;
    auto& highest = ensure(save.winLevel);
    // Winning a lower floor again does not bring the day's best down.
    highest.put(floor->difficulty, std::max(highest.get(floor->difficulty), floor->checkpoint));
    save.level = floor->checkpoint + 1;
    // Needs the new `level`: with 20 floors, winning the 20th makes it 21, which counts as passed
    // to the top. The difficulty is then noted as won and the buffs are dropped.
    if (isCurrentAllWin()) {
        addOnce(save.wins, floor->difficulty);
        save.buffLevel.emplace();
    }
    SystemUtils::sendBIData(BIKind::loft, floor->difficulty, save.level);
    addJiangli(floor, true);
}

RewardList BattleLouSystem::addAllJiangli(int difficulty) {
    RewardList granted;
    for (const auto& [number, floor] : _map.at(difficulty)) {
        for (const RewardInfo& reward : addJiangliValue(floor->reward)) mergeReward(granted, reward);
    }
    // 0 hit points end the run for `battleing`, so it cannot be continued after the sweep.
    saveData->hp = 0;
    return granted;
}

void BattleLouSystem::getAllJiangli(int difficulty, int& others, int& advanceStones) const {
    others = advanceStones = 0;
    for (const auto& [number, floor] : _map.at(difficulty)) {
        for (const RewardInfo& reward : UserSystemUtils::getRewards(floor->reward)) {
            (reward.id() == ItemId::advanceStone ? advanceStones : others) += reward.num();
        }
    }
}

bool BattleLouSystem::battleing() const {
    // A run on a difficulty that the tables lost since is over: it has no floor to go on to.
    return isCurrentTime() && saveData->level > 0 && saveData->hp != 0 && _map.contains(saveData->difficulty) &&
           !isCurrentAllWin();
}

bool BattleLouSystem::isCurrentAllWin() const {
    const auto floors = _map.find(saveData->difficulty);
    // Compares with the number of floors, so checkpoints have to run from 1 without gaps. A
    // difficulty the tables lack counts as not passed.
    return floors != _map.end() && saveData->level > std::ssize(floors->second);
}

bool BattleLouSystem::isBoss(const Floor& floor) { return floor->checkpoint % floorsPerBoss == 0; }

bool BattleLouSystem::isWin(int difficulty) const { return holds(saveData->wins, difficulty); }

bool BattleLouSystem::tiaozhanAbleDifficulty(const Floor& floor) const {
    return floor->difficulty <= 1 || isWin(floor->difficulty - 1);
}

bool BattleLouSystemUtils::tiaozhanAble() {
    return BattleLouSystem::instance->hasFreeAttempt() &&
           UserSystemUtils::getCapacity() >= GTreasureLoftConfig::getG(1)->power;
}

}  // namespace Vorna
