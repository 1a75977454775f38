/*
 * Runs a duel between two reusable fighters from set-up to result. `startBattle` wipes the last
 * fight and refills both; `onUpdate` then checks the two engine-time timers, steps the fighters
 * and looks for a fall, which `finish` turns into a result and a stopped fight. Rounds alternate
 * through `curcell` and `huiheIndex`. `stop` resets the flags and `startBattleTime`, so a value
 * that must outlive it is set afterwards.
 */
#include "vorna-system/battle/BattleData.h"

#include "vorna-platform/engine/Clock.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"

#include <algorithm>

namespace Vorna {

namespace {

constexpr float announceDelay = 2;
constexpr float nextFightDelay = 4;
constexpr int fastStepMillis = 1000;
constexpr int fastStepLimit = 100'000;

}  // namespace

BattleData::BattleData(BattleType mode) : type(mode), cells{make<BattleCell>(), make<BattleCell>()} {
    player()->target = enemy();
    enemy()->target = player();
}

float BattleData::engineTime() { return static_cast<float>(platform::Clock::secondsSinceStart()); }

void BattleData::startBattle(int stageIndex, int map, int mapImages, const std::vector<int>& attrib,
                             const std::vector<int>& skill, int mconfigID, const std::vector<int>& myBuffs) {
    stop();
    const int lastIndex = std::exchange(index, stageIndex);
    mapid = map;
    numImageOfMap = mapImages;
    for (const auto& cell : cells) {
        cell->cellID = cell->startCellID;
        cell->rewindClock();
    }

    enemy()->curkongfu = nullptr;
    enemy()->scaleX = -1;
    BattleSystemUtils::initCell(*enemy(), attrib, skill, GMonsterConfig::getG(mconfigID));
    BattleSystemUtils::initCellPlayer(*player(), getKongfu(), myBuffs);
    // Without `autoStartBattle` the fighters still get ready but do not attack; `startRunning`
    // later sets both flags and so repeats the count-in.
    running = static_cast<bool>(autoStartBattle);
    prerunning = true;
    placeFighters(lastIndex);

    announceId<EventStartbattleData>(id);
    // The walk leads to the start position, so it can begin only after `placeFighters` has set
    // that.
    if (std::exchange(moveNextIndex, false)) player()->nextMap();
}

void BattleData::placeFighters(int lastIndex) {
    player()->initLevel(index, 0);
    enemy()->initLevel(index, 1);
    // The player stays where the last fight ended, unless it fell back to a stage before, whose map lies behind.
    if (player()->x < 0 || !isNeedMoveNextIndex || index < lastIndex) player()->x = player()->sourceX;
    enemy()->x = enemy()->sourceX;
    for (const auto& cell : cells) cell->onMoving();
}

void BattleData::stop() {
    isFast = false;
    startBattleTime = never;
    huiheIndex = 0;
    curcell = nullptr;
    for (const auto& cell : cells) cell->clearBuff();
    running = false;
}

void BattleData::onUpdate(int dt) {
    const float now = engineTime();
    if (theTimeOfShowBattleComp > 0 && now > theTimeOfShowBattleComp) announceEnd();
    // `never` is negative, so 0 counts as a set time that is already due. `startBattle` clears the
    // timer through `stop`, which keeps it from firing again in the next frame.
    if (startBattleTime >= 0 && now > startBattleTime) autoStartBattle();
    onUpdateCore(dt);
    if (!running) return;
    if (const auto fallen = fallenFighter()) finish(*fallen, now);
}

void BattleData::onUpdateCore(int dt) {
    if (prerunning) getReady();
    if (!curcell) {
        curcell = cells.at(huiheIndex % 2);
        curcell->huiheComplete = false;
    }
    for (const auto& cell : cells) {
        const bool hasTurn = cell == curcell;
        // Outside getting ready, the count-in and the map walk, only the fighter whose round it is
        // ages, so the timing of the other one's status stays frozen.
        if (prerunning || hasTurn || cell->status == CellStatus::None || cell->status == CellStatus::moveNextMap) {
            cell->myTime += static_cast<float>(dt) / 1000;
        }
        cell->aimed = hasTurn ? 0 : 1;
        cell->update(cell->myTime, running && !prerunning);
    }
    // A view may have stopped the fight from one of the callbacks.
    if (curcell && curcell->huiheComplete) {
        curcell = nullptr;
        ++huiheIndex;
        nextHuihui();
    }
}

/// Waits until both fighters stand still, then starts their count-in together.
void BattleData::getReady() {
    for (const auto& cell : cells) {
        if (cell->status == CellStatus::None || cell->status == CellStatus::end) cell->status = CellStatus::idle;
    }
    if (player()->status != CellStatus::idle || enemy()->status != CellStatus::idle) return;
    for (const auto& cell : cells) cell->nextStatus(CellStatus::None, cell->myTime);
    prerunning = false;
}

/// When both have fallen, the player's fall decides.
Ref<BattleCell> BattleData::fallenFighter() const {
    for (const auto& cell : cells) {
        if (cell->hp < 1) return cell;
    }
    return nullptr;
}

void BattleData::finish(BattleCell& fallen, float now) {
    for (const auto& cell : cells) cell->buffDamageInfos.clear();
    _isWin = &fallen != player().get();
    // `isFast` must be read before `stop` clears it. A fall at second 100 is announced after 102
    // and the next fight starts after 104; a fast fight is announced in the next frame.
    theTimeOfShowBattleComp = isFast ? now : now + announceDelay;
    stop();
    fallen.renewFigure();
    takeDamage(_isWin);
    if (autoStartBattle) startBattleTime = now + nextFightDelay;
}

/// The end of a fight of any mode also opens what the main stage's position unlocks.
void BattleData::announceEnd() {
    theTimeOfShowBattleComp = never;
    announce<EventBattlecompData>([&](auto& event) {
        event.id = id;
        event.isWin = _isWin;
    });
    const int chapter = BattleSystemUtils::getCurrentZhangjie();
    for (int event : BattleSystemUtils::getUnlock(chapter, BattleSystemUtils::getCurrentGuanka())) {
        UnlockSystemUtils::unlockEvent(event);
    }
}

void BattleData::fastbattle() {
    isFast = true;
    for (const auto& cell : cells) cell->onFast();
    startRunning();
    // This calls the core step directly, so no result is handled inside the loop; the next
    // `onUpdate` finds the fall because `running` is still set. The limit ends the loop when
    // neither fighter can bring the other down.
    for (int step = 0; step < fastStepLimit && !fallenFighter(); ++step) onUpdateCore(fastStepMillis);
    if (fallenFighter()) return;
    isFast = false;
    // The loop has pushed the clocks far ahead, and the fight now goes on in real time.
    for (const auto& cell : cells) cell->rewindClock();
}

std::vector<int> BattleData::getKongfu() const {
    return BattleSystem::GetKongfu(savedKongfu ? *savedKongfu : std::nullopt);
}

}  // namespace Vorna
