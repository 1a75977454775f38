/*
 * Decides whether the next tower floor may be fought, sets up its fight and lights the tower's red
 * dot. The next floor is always `index` + 1. A win just sets `isNextIndexWin` and leaves `index`
 * as it is, and while that flag stands battleAble refuses a further floor.
 */
#include "vorna-system/tower/TabattleSystem.h"

#include "vorna-data/config/RoleTables.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

void TabattleSystem::onInitSystem() {
    IBSystem::onInitSystem();
    bd->takeDamage = bind(this, &TabattleSystem::takedamage);
    bd->setSaveData(saveData);
    bd->fastAble = true;
    // A win of a floor that the tables lost since cannot be claimed: the climb stops where the tables end.
    if (!isMaxLayerAble()) saveData->isNextIndexWin = false;
}

void TabattleSystem::onStartUpdate() {
    IBSystem::onStartUpdate();
    initred();
}

void TabattleSystem::bindEvents(EventBinder& events) {
    // These events cover what battleAble depends on: the stage reached, and the lock and level of
    // the kungfu that a rank asks for.
    events.on<EventSetStageData>(this, &TabattleSystem::initred);
    events.on<EventSetCurkungfuData>(this, &TabattleSystem::initred);
    events.on<EventSetKungfuLvData>(this, &TabattleSystem::initred);
    events.on<EventUnlockKungfuData>(this, &TabattleSystem::initred);
}

void TabattleSystem::startBattle() {
    // Using the row count as the last floor's id needs ids that run from 1 without gaps.
    const auto floor =
        GTowerReputationConfig::getG(isMaxLayerAble() ? saveData->index + 1 : GTowerReputationConfig::getGDic().size());
    prepare(floor->mapid, getConfigAttribute(floor), floor->skill, floor->model);
}

void TabattleSystem::takedamage(bool isWin) {
    // A defeat leaves the flag alone, so it cannot wipe out a win that still waits.
    if (isWin) saveData->isNextIndexWin = true;
}

bool TabattleSystem::battleAble() const {
    const auto next = GTowerReputationConfig::getG(saveData->index + 1);
    const auto afterNext = GTowerReputationConfig::getG(saveData->index + 2);
    // With 10 rows and `index` 8, floors 9 and 10 exist and 9 may be fought; at `index` 9 there is
    // no row 11, so row 10 is not offered.
    if (saveData->isNextIndexWin || !next || !afterNext) return false;
    if (next->type == afterNext->type) return true;

    // The last floor of a rank asks for a kungfu at a level.
    const auto rank = GLeadConfig::getG(next->type);
    // `condition` holds the kungfu's id and then the level it needs.
    const auto kungfu = MartialSystemUtils::getKungfu(rank->condition.at(0));
    return kungfu->isUnLock() && kungfu->level() >= rank->condition.at(1);
}

bool TabattleSystem::isMaxLayerAble() const {
    return static_cast<bool>(GTowerReputationConfig::getG(saveData->index + 1));
}

std::vector<int> TabattleSystem::getConfigAttribute(const Row<GTowerReputationConfig>& config) {
    std::vector<int> values;
    // Each value is scaled on its own and keeps its place: 200 and 40 at factor 1.5 become 300 and
    // 60. The fight and the displayed power both use this list.
    for (int value : config->attribute) values.push_back(toInt(static_cast<float>(value) * config->factor));
    return values;
}

std::string TabattleSystem::getNeedPower(const Row<GTowerReputationConfig>& config) {
    return std::to_string(UserSystemUtils::makeCapacity(getConfigAttribute(config)));
}

// The number is 0 or 1. A waiting win makes battleAble false, so the flag is what keeps the dot
// lit until the claim.
void TabattleSystem::initred() { redDot(RedDot::tower).setRedPositionNum(battleAble() || saveData->isNextIndexWin); }

}  // namespace Vorna
